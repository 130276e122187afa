// SPDX-License-Identifier: GPL-3.0-or-later
#include "supermarket.h"

#include "quenby/windownames.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace quenby {

namespace {

// The words of each shelf, by code. The spelling is what the analysis window prints.
const std::array<const char16_t *, shelfCount + 1> shelfWords {
    u"",
    u"fruit",
    u"vegetables",
    u"potatoes and potato products",
    u"canned fruit and vegetables",
    u"fruit juices",
    u"dried fruit and vegetables",
    u"nuts",
    u"herbs and spices",
    u"flour",
    u"bread and rolls",
    u"pies and puddings",
    u"rice and pasta",
    u"biscuits and crackers",
    u"other baked goods",
    u"home baking ingredients",
    u"cakes and buns",
    u"breakfast cereals",
    u"milk and shakes",
    u"yoghout and cream",
    u"ice cream",
    u"spreads",
    u"cheese",
    u"cakes and desserts",
    u"oils and fats",
    u"eggs",
    u"pizza and quiche",
    u"chocolate",
    u"sweets and candy",
    u"crisps and snacks",
    u"beer and cider",
    u"wines and spirits",
    u"lemonade, etc",
    u"soups and hot drinks",
    u"sauces and condiments",
    u"miscellaneous foods",
    u"sugar, jam, etc",
    u"fresh fish",
    u"shellfish and seafood",
    u"canned fish",
    u"cooked fish",
    u"beef and veal",
    u"lamb and mutton",
    u"pork, bacon and ham",
    u"liver, kidney, etc",
    u"salami, paté and sausages",
    u"canned meat",
    u"pies and pasties",
    u"rabbit and game",
    u"chicken and poultry",
    u"burgers and fast food",
    u"McDonalds",
    u"Burger King",
    u"cooked chicken",
    u"KFC",
    u"cooked meat",
    u"soups and stews",
    u"puddings and desserts",
};

// One letter for the long tables below.
constexpr auto b = &common::shelfButton;

// Turns a UTF-16 literal into the QString that a Section's top bar holds. The leading spaces are
// kept as part of the shown line.
QString topBar(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// Builds a Section's navigation list in the given order, which is the order SectionForm stacks the
// buttons down the frame.
QStringList frame(std::initializer_list<const char16_t *> controls)
{
    QStringList names;
    // Each name must match a control in navigationButtons; SectionForm makes no button for a name
    // that does not.
    for (const char16_t *control : controls)
        names << QString::fromUtf16(control);
    return names;
}

// Each entry gives the window, its title, the top bar text, the navigation names, the shelves and
// the corner picture name. In a shelf, the two leading numbers place the button in the grid. Then
// come the control name, the caption, the shelf code and the picture name. The shelf code, not the
// caption, picks the words that the analysis window prints.
std::vector<Section> makeSections()
{
    std::vector<Section> all;
    // Each frame lists the other eight sections and Browse in the order of navigationButtons,
    // leaving out its own window, so every section has nine names. Greengrocery shelf codes run 1
    // to 8, and code 8 gives "herbs and spices".
    all.push_back({window::greengr,
                   u"Quenby : Greengrocery section of the virtual supermarket"_s,
                   topBar(u"  You are in the greengrocery section. Select a group of foods or click on 'Go back'."),
                   frame({u"gotobakery", u"gotodairy", u"gotosnacks", u"gotobevers", u"gotocanned", u"gotofish",
                          u"gotomeat", u"gotoprepare", u"gotobrowse"}),
                   {
                       b(1, 1, u"fruit", u"Fruit", 1, u"fruit"),
                       b(2, 1, u"dried", u"Dried fruit and vegetables", 6, u"fruit"),
                       b(1, 2, u"vegetables", u"Vegetables", 2, u"vegetables"),
                       b(2, 2, u"canned", u"Canned fruit and vegetables", 4, u"can"),
                       b(3, 2, u"nuts", u"Nuts", 7, u"nuts"),
                       b(1, 3, u"potatoes", u"Potatoes", 3, u"vegetables"),
                       b(2, 3, u"juices", u"Fruit juices", 5, u"drink"),
                       b(3, 3, u"herbs", u"Herbs and spices", 8, u"herbs"),
                   },
                   u"salad"_s});
    // Control names need to be unique only within a window. "cakes" here sends code 16, "cakes and
    // buns", while the dairy's "cakes" sends code 23.
    all.push_back({window::bakery,
                   u"Quenby : Bakery section of the virtual supermarket"_s,
                   topBar(u"   You are in the bakery section. Select a group of foods or click on 'Go back'."),
                   frame({u"gotogreengroc", u"gotodairy", u"gotosnacks", u"gotobevers", u"gotocanned", u"gotofish",
                          u"gotomeat", u"gotoprepare", u"gotobrowse"}),
                   {
                       b(1, 1, u"flour", u"Flour", 9, u"flour"),
                       b(2, 1, u"rice", u"Rice and pasta", 12, u"pasta"),
                       b(3, 1, u"home", u"Home baking ingredients", 15, u"flour"),
                       b(1, 2, u"bread", u"Bread and rolls", 10, u"bread"),
                       b(2, 2, u"biscuits", u"Biscuits and crackers", 13, u"cake"),
                       b(3, 2, u"cakes", u"Cakes and buns", 16, u"cake"),
                       b(1, 3, u"pies", u"Pies and puddings", 11, u"cake"),
                       b(2, 3, u"other", u"Other baked goods", 14, u"bread"),
                       b(3, 3, u"breafast", u"Breakfast cereals", 17, u"cereal"),
                   },
                   u"bread"_s});
    // The dairy's nine buttons carry codes 18 to 26, each code once.
    all.push_back({window::dairy,
                   u"Quenby : Dairy section of the virtual supermarket"_s,
                   topBar(u"  You are in the dairy section. Select a group of foods or click on 'Go back'."),
                   frame({u"gotogreengroc", u"gotobakery", u"gotosnacks", u"gotobevers", u"gotocanned", u"gotofish",
                          u"gotomeat", u"gotoprepare", u"gotobrowse"}),
                   {
                       b(1, 1, u"milk", u"Milk and shakes", 18, u"milk"),
                       b(2, 1, u"spreads", u"Spreads", 21, u"butter"),
                       b(3, 1, u"oils", u"Oils and fats", 24, u"bottle"),
                       b(1, 2, u"yoghourt", u"Yoghourt and cream", 19, u"milk"),
                       b(2, 2, u"cheese", u"Cheese", 22, u"cheese"),
                       b(3, 2, u"eggs", u"Eggs", 25, u"egg"),
                       b(1, 3, u"icecream", u"Ice cream", 20, u"icecream"),
                       b(2, 3, u"cakes", u"Cakes and desserts", 23, u"cake"),
                       b(3, 3, u"pizza", u"Pizza and quiche", 26, u"pizza"),
                   },
                   u"cheese"_s});
    // Only codes 27 to 29 are new here. Nuts (7), ice cream (20), cakes and desserts (23) and
    // biscuits (13) are the same shelves as in other sections, so the analysis window gets the
    // same code from either button.
    all.push_back({window::snacks,
                   u"Quenby : Sweets and snacks section of the virtual supermarket"_s,
                   topBar(u"  You are in the snacks etc. section. Select a group of foods or click on 'Go back'."),
                   frame({u"gotogreengroc", u"gotobakery", u"gotodairy", u"gotobevers", u"gotocanned", u"gotofish",
                          u"gotomeat", u"gotoprepare", u"gotobrowse"}),
                   {
                       b(1, 1, u"chocolate", u"Chocolate", 27, u"chocolate"),
                       b(2, 1, u"nuts", u"Nuts", 7, u"nuts"),
                       b(1, 2, u"sweets", u"Sweets and candy", 28, u"sweets"),
                       b(2, 2, u"crisps", u"Crisps and snacks", 29, u"snacks"),
                       b(1, 3, u"icecream", u"Ice cream", 20, u"icecream"),
                       b(2, 3, u"cakes", u"Cakes and desserts", 23, u"cake"),
                       b(3, 3, u"biscuits", u"Biscuits and crackers", 13, u"cake"),
                   },
                   u"sweets"_s});
    // Its frame has no "Dairy" and names its own window instead.
    all.push_back({window::bevers,
                   u"Quenby : Beverages section of the virtual supermarket"_s,
                   topBar(u"  You are in the beverages section. Select a group of foods or click on 'Go back'."),
                   frame({u"gotogreengroc", u"gotobakery", u"gotosnacks", u"gotobevers", u"gotocanned", u"gotofish",
                          u"gotomeat", u"gotoprepare", u"gotobrowse"}),
                   {
                       b(1, 1, u"milk", u"Milk and shakes", 18, u"milk"),
                       b(2, 1, u"soup", u"Soups and hot drinks", 33, u"soup"),
                       b(1, 2, u"juice", u"Fruit juices", 5, u"drink"),
                       b(2, 2, u"lemonade", u"Lemonades, etc", 32, u"bottle"),
                       b(1, 3, u"beer", u"Beer and cider", 30, u"bottle"),
                       b(2, 3, u"wine", u"Wines and spirits", 31, u"bottle"),
                   },
                   u"drink"_s});
    // Canned fish (39) and canned meat (46) are also on the fish and meat sections' shelves, and
    // rice and pasta (12) is also in the bakery.
    all.push_back({window::canned,
                   u"Quenby : Canned and dried foods section of the virtual supermarket"_s,
                   topBar(u"  You are in the canned  foods section. Select a group of foods or click on 'Go back'."),
                   frame({u"gotogreengroc", u"gotobakery", u"gotodairy", u"gotosnacks", u"gotobevers", u"gotofish",
                          u"gotomeat", u"gotoprepare", u"gotobrowse"}),
                   {
                       b(1, 1, u"fish", u"Canned fish", 39, u"can"),
                       b(2, 1, u"rice", u"Rice and pasta", 12, u"pasta"),
                       b(1, 2, u"fruitveg", u"Canned fruit and vegetables", 4, u"can"),
                       b(2, 2, u"meat", u"Canned meat", 46, u"can"),
                       b(3, 2, u"dried", u"Dried fruit and vegetables", 6, u"fruit"),
                       b(1, 3, u"sauces", u"Sauces and condiments", 34, u"sauce"),
                       b(2, 3, u"misc", u"Miscellaneous foods", 35, u"frozen"),
                       b(3, 3, u"jam", u"Sugar, jam, etc", 36, u"jam"),
                   },
                   u"can"_s});
    // With four shelves whose grid numbers go no higher than 2, the row height is min(1920, 5880 /
    // 2 = 2940) = 1920, the same as with three rows.
    all.push_back({window::fish,
                   u"Quenby : Fish section of the virtual supermarket"_s,
                   topBar(u"  You are in the fish section. Select a group of foods or click on 'Go back'."),
                   frame({u"gotogreengroc", u"gotobakery", u"gotodairy", u"gotosnacks", u"gotobevers", u"gotocanned",
                          u"gotomeat", u"gotoprepare", u"gotobrowse"}),
                   {
                       b(1, 1, u"fresh", u"Fresh fish", 37, u"fish"),
                       b(2, 1, u"cooked", u"Cooked fish", 40, u"fish"),
                       b(1, 2, u"shellfish", u"Shellfish and seafood", 38, u"shellfish"),
                       b(2, 2, u"canned", u"Canned fish", 39, u"can"),
                   },
                   u"fish"_s});
    // The caption "Pies, pasties and burgers" sends code 47, so the analysis window prints "pies
    // and pasties" rather than the caption.
    all.push_back({window::meat,
                   u"Quenby : Meat and delicatessen section of the virtual supermarket"_s,
                   topBar(u"  You are in the meat section. Select a group of foods or click on 'Go back'."),
                   frame({u"gotogreengroc", u"gotobakery", u"gotodairy", u"gotosnacks", u"gotobevers", u"gotocanned",
                          u"gotofish", u"gotoprepare", u"gotobrowse"}),
                   {
                       b(1, 1, u"beef", u"Beef and veal", 41, u"meat"),
                       b(2, 1, u"canned", u"Canned meat products", 46, u"can"),
                       b(3, 1, u"chicken", u"Chicken and poultry", 49, u"poultry"),
                       b(1, 2, u"lamb", u"Lamb and mutton", 42, u"meat"),
                       b(2, 2, u"salami", u"Salami, paté and sausages", 45, u"sausage"),
                       b(3, 2, u"game", u"Rabbit and game", 48, u"meat"),
                       b(1, 3, u"pork", u"Pork, bacon and ham", 43, u"meat"),
                       b(2, 3, u"offal", u"Liver, kidney, etc", 44, u"meat"),
                       b(3, 3, u"pies", u"Pies, pasties and burgers", 47, u"burger"),
                   },
                   u"meat"_s});
    // BK, McD and KFC are the control names that SectionForm::Form_Load hides under the 470-food
    // database. With eleven shelves, this is the largest grid.
    all.push_back({window::prepare,
                   u"Quenby : Take-away and fast food section of the virtual supermarket"_s,
                   topBar(u"  You are in the take-away section. Select a group of foods or click on 'Go back'."),
                   frame({u"gotogreengroc", u"gotobakery", u"gotodairy", u"gotosnacks", u"gotobevers", u"gotocanned",
                          u"gotofish", u"gotomeat", u"gotobrowse"}),
                   {
                       b(1, 1, u"burgers", u"Burgers and fast food", 50, u"burger"),
                       b(1, 2, u"BK", u"Burger King", 52, u"burger"),
                       b(1, 3, u"McD", u"McDonalds", 51, u"burger"),
                       b(1, 4, u"chicken", u"Cooked chicken, etc", 53, u"poultry"),
                       b(1, 5, u"KFC", u"KFC take-away", 54, u"poultry"),
                       b(2, 1, u"meat", u"Cooked meat", 55, u"meat"),
                       b(2, 2, u"soup", u"Soups and stews", 56, u"soup"),
                       b(2, 3, u"pies", u"Pies and pasties", 47, u"burger"),
                       b(3, 1, u"fish", u"Cooked fish", 40, u"fish"),
                       b(3, 2, u"pizza", u"Pizza and quiche", 26, u"pizza"),
                       b(3, 3, u"pudding", u"Puddings and desserts", 57, u"cake"),
                   },
                   u"restaurant"_s});
    // makeSections is called only from sections(), which keeps the one copy for the whole program.
    return all;
}

} // namespace

// The vector is built on the first call and kept in a function-local static for the rest of the
// program. References to a Section and to its shelves therefore stay valid. C++ guarantees that
// the first initialisation happens once, even with several threads.
const std::vector<Section> &sections()
{
    static const std::vector<Section> all = makeSections();
    return all;
}

const std::vector<NavigationButton> &navigationButtons()
{
    // Each control name maps to a caption and the window it opens. The order of this table does
    // not set the order in a frame; each Section's list does. Nine targets are sections, and
    // gotobrowse goes to browse1, the one button SectionForm makes bold.
    static const std::vector<NavigationButton> buttons {
        {u"gotogreengroc"_s, u"Greengrocery"_s, window::greengr},
        {u"gotobakery"_s, u"Bakery"_s, window::bakery},
        {u"gotodairy"_s, u"Dairy"_s, window::dairy},
        {u"gotosnacks"_s, u"Snacks, etc"_s, window::snacks},
        {u"gotobevers"_s, u"Beverages"_s, window::bevers},
        {u"gotocanned"_s, u"Canned foods"_s, window::canned},
        {u"gotofish"_s, u"Fish"_s, window::fish},
        {u"gotomeat"_s, u"Meat"_s, window::meat},
        {u"gotoprepare"_s, u"Takeaway"_s, window::prepare},
        {u"gotobrowse"_s, u"Browse"_s, window::browse1},
    };
    return buttons;
}

// Used by SectionForm for each name in a section's navigation list.
const NavigationButton *findNavigationButton(const QString &control)
{
    const auto &all = navigationButtons();
    // The search is linear and compares names exactly, case included.
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const NavigationButton &n) { return n.control == control; });
    // Returns a pointer into the static table, or null when no control has the name.
    return found == all.end() ? nullptr : &*found;
}

// Worked example: shelfName(47) is "pies and pasties", while shelfName(0), a negative code or any
// code above shelfCount gives an empty string.
QString shelfName(int code)
{
    // The range test means index 0 of shelfWords is never read.
    if (code < 1 || code > shelfCount)
        return {};
    // shelfWords has shelfCount + 1 entries, so a code indexes it directly with no offset.
    return QString::fromUtf16(shelfWords[std::size_t(code)]);
}

} // namespace quenby
