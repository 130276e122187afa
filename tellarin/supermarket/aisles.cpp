// SPDX-License-Identifier: GPL-3.0-or-later
#include "aisles.h"

#include "shelftitles.h"

#include "tellarin/windownames.h"

using namespace Qt::StringLiterals;

namespace tellarin {

namespace {

// A shelf button shows the title of its shelf, as the shelf window heads it.
ShelfButton shelf(int column, int row, const char16_t *control, int code, const char16_t *picture)
{
    // The caption comes from shelfTitle(code), so the button shows the same words that head the
    // shelf window.
    return {column, row, QString::fromUtf16(control), shelfTitle(code), code, QString::fromUtf16(picture)};
}

// The buttons whose caption is not their shelf's title: shorter, or worded for the aisle
// they stand in, while the shelf window keeps the shelf's one title.
ShelfButton captioned(int column, int row, const char16_t *control, int code, const char16_t *picture,
                      const char16_t *caption)
{
    // Takes the same fields as shelf(), but the caption is given here, while the shelf window
    // still takes its title from the code.
    return {column, row, QString::fromUtf16(control), QString::fromUtf16(caption), code, QString::fromUtf16(picture)};
}

// heading(u"fish and seafood") gives "You are in the fish and seafood section - click a button to
// go to a shelf in this aisle".
QString heading(const char16_t *section)
{
    return u"You are in the %1 section - click a button to go to a shelf in this aisle"_s.arg(
        QString::fromUtf16(section));
}

// Builds the ten aisles in the order defineWindows registers their windows. Each gives its window
// name, the aisle name that Form_Load stores in the walk, its heading, the name of its own
// shortcut and its buttons. Each button gives column, row, control name, shelf code and picture.
std::vector<Aisle> makeAisles()
{
    std::vector<Aisle> all;
    // Greengrocery has 17 buttons: six, five and six down its three columns. Codes 80, 81 and 82
    // also stand in other aisles, so one shelf window can be reached from more than one aisle.
    all.push_back({window::greengroceryform,
                   u"greengrocery and produce"_s,
                   heading(u"greengrocery and produce"),
                   u"Command21"_s,
                   {
                       shelf(1, 1, u"command1", 1, u"fruit"),
                       shelf(1, 2, u"Command2", 2, u"vegetables"),
                       shelf(1, 3, u"Command3", 3, u"salad"),
                       captioned(1, 4, u"Command18", 79, u"salad", u"prepared salads"),
                       shelf(1, 5, u"Command15", 12, u"herbs"),
                       captioned(1, 6, u"Command16", 45, u"bottle", u"salad dressings"),
                       shelf(2, 1, u"Command8", 80, u"frozen"),
                       shelf(2, 2, u"Command9", 81, u"frozen"),
                       captioned(2, 3, u"Command17", 6, u"drink", u"fruit juices"),
                       shelf(2, 4, u"Command13", 10, u"nuts"),
                       shelf(2, 5, u"Command14", 11, u"herbs"),
                       shelf(3, 1, u"Command11", 8, u"fruit"),
                       shelf(3, 2, u"Command12", 9, u"vegetables"),
                       shelf(3, 3, u"Command10", 7, u"nuts"),
                       shelf(3, 4, u"Command4", 4, u"can"),
                       shelf(3, 5, u"Command5", 5, u"can"),
                       shelf(3, 6, u"Command6", 82, u"vegetables"),
                   }});
    // Bakery has 15 buttons. Column 2 holds only rows 1, 2, 5 and 6, leaving an empty space where
    // rows 3 and 4 would be.
    all.push_back({window::bakeryform,
                   u"bakery and cereals"_s,
                   heading(u"bakery and cereals"),
                   u"Command22"_s,
                   {
                       shelf(1, 1, u"command1", 14, u"bread"),
                       shelf(1, 2, u"Command2", 15, u"bread"),
                       shelf(1, 3, u"Command3", 18, u"cake"),
                       shelf(1, 4, u"Command4", 19, u"snacks"),
                       shelf(1, 5, u"Command5", 31, u"cake"),
                       captioned(1, 6, u"Command16", 35, u"pizza", u"pizza and pies"),
                       shelf(2, 1, u"Command14", 17, u"pasta"),
                       shelf(2, 2, u"Command15", 23, u"cereal"),
                       shelf(2, 5, u"Command6", 32, u"cake"),
                       shelf(2, 6, u"Command13", 16, u"bread"),
                       shelf(3, 1, u"Command8", 13, u"flour"),
                       shelf(3, 2, u"Command9", 20, u"flour"),
                       shelf(3, 3, u"Command10", 21, u"flour"),
                       shelf(3, 4, u"Command11", 22, u"flour"),
                       shelf(3, 5, u"Command12", 8, u"fruit"),
                   }});
    // Dairy has 10 buttons: three in column 1, two in column 2 and five in column 3, where row 3
    // is left empty.
    all.push_back({window::dairyform,
                   u"dairy, oils and fats"_s,
                   heading(u"dairy, oils and fats"),
                   u"Command23"_s,
                   {
                       shelf(1, 1, u"command1", 24, u"milk"),
                       shelf(1, 2, u"Command2", 25, u"milk"),
                       shelf(1, 3, u"Command3", 26, u"icecream"),
                       shelf(2, 1, u"Command8", 27, u"butter"),
                       shelf(2, 2, u"Command9", 33, u"bottle"),
                       shelf(3, 1, u"Command14", 34, u"egg"),
                       shelf(3, 2, u"Command15", 72, u"egg"),
                       shelf(3, 4, u"Command11", 28, u"cheese"),
                       shelf(3, 5, u"Command12", 30, u"cheese"),
                       shelf(3, 6, u"Command13", 29, u"cheese"),
                   }});
    // Fish has five buttons, three of them in column 1. Code 54 is captioned "cooked fish" here
    // and "the fish restaurant" in the food court, while its shelf window keeps one title.
    all.push_back({window::fishform,
                   u"fish and seafood"_s,
                   heading(u"fish and seafood"),
                   u"Command28"_s,
                   {
                       shelf(1, 1, u"command1", 51, u"fish"),
                       captioned(1, 2, u"Command2", 54, u"fish", u"cooked fish"),
                       shelf(1, 3, u"Command3", 46, u"sauce"),
                       captioned(2, 1, u"Command8", 52, u"shellfish", u"shellfish and seafood"),
                       shelf(3, 1, u"Command14", 53, u"can"),
                   }});
    // Meat fills the whole three-by-six grid with 18 buttons. Its bottom row starts at 720 + 5 ×
    // 1680 = 9120 twips.
    all.push_back({window::meatform,
                   u"meat and poultry"_s,
                   heading(u"meat and poultry"),
                   u"Command24"_s,
                   {
                       shelf(1, 1, u"command1", 55, u"meat"),
                       shelf(1, 2, u"Command2", 56, u"meat"),
                       shelf(1, 3, u"Command3", 57, u"meat"),
                       shelf(1, 4, u"Command4", 58, u"meat"),
                       captioned(1, 5, u"Command5", 59, u"meat", u"pork, bacon and ham"),
                       shelf(1, 6, u"Command6", 60, u"meat"),
                       shelf(2, 1, u"Command8", 67, u"poultry"),
                       shelf(2, 2, u"Command9", 69, u"poultry"),
                       shelf(2, 3, u"Command10", 68, u"poultry"),
                       captioned(2, 4, u"Command11", 64, u"meat", u"exotic meat and game"),
                       shelf(2, 5, u"Command12", 82, u"vegetables"),
                       shelf(2, 6, u"Command13", 63, u"can"),
                       shelf(3, 1, u"Command14", 61, u"sausage"),
                       shelf(3, 2, u"Command15", 62, u"sausage"),
                       shelf(3, 3, u"Command16", 70, u"burger"),
                       shelf(3, 4, u"Command17", 73, u"poultry"),
                       shelf(3, 5, u"Command18", 44, u"soup"),
                       shelf(3, 6, u"Command19", 46, u"sauce"),
                   }});
    // Beverages has eight buttons and leaves column 2 empty. Code 6 takes the same "fruit juices"
    // caption as in greengrocery.
    all.push_back({window::beverform,
                   u"beverages and soup"_s,
                   heading(u"beverages and soup"),
                   u"Command27"_s,
                   {
                       captioned(1, 1, u"command1", 6, u"drink", u"fruit juices"),
                       shelf(1, 2, u"Command2", 24, u"milk"),
                       shelf(1, 3, u"Command3", 40, u"bottle"),
                       shelf(1, 4, u"Command4", 39, u"bottle"),
                       shelf(3, 1, u"Command14", 41, u"soup"),
                       shelf(3, 2, u"Command15", 42, u"soup"),
                       shelf(3, 3, u"Command16", 43, u"soup"),
                       shelf(3, 4, u"Command17", 44, u"soup"),
                   }});
    // Snacks has seven buttons, four in column 1 and three in column 3, with column 2 empty. Codes
    // 8, 10, 18 and 19 are shelves from other aisles.
    all.push_back({window::snackform,
                   u"snacks and sweets"_s,
                   heading(u"snacks and sweets"),
                   u"Command26"_s,
                   {
                       shelf(1, 1, u"command1", 36, u"chocolate"),
                       shelf(1, 2, u"Command2", 37, u"sweets"),
                       shelf(1, 3, u"Command3", 18, u"cake"),
                       shelf(1, 4, u"Command4", 8, u"fruit"),
                       shelf(3, 1, u"Command14", 10, u"nuts"),
                       shelf(3, 2, u"Command15", 19, u"snacks"),
                       shelf(3, 3, u"Command16", 38, u"snacks"),
                   }});
    // Sauces has six buttons in columns 1 and 3. Code 45 takes the same "salad dressings" caption
    // as in greengrocery.
    all.push_back({window::sauceform,
                   u"sauces and condiments"_s,
                   heading(u"sauces and condiments"),
                   u"Command25"_s,
                   {
                       captioned(1, 1, u"command1", 45, u"bottle", u"salad dressings"),
                       shelf(1, 2, u"Command2", 46, u"sauce"),
                       shelf(1, 3, u"Command3", 48, u"jam"),
                       shelf(1, 4, u"Command4", 50, u"jam"),
                       captioned(3, 1, u"Command14", 47, u"sauce", u"syrups and sweet sauces"),
                       shelf(3, 2, u"Command15", 49, u"jam"),
                   }});
    // Canned has 15 buttons: four, five and six down its columns. Most of its shelves also appear
    // in greengrocery, meat, fish, beverages or dairy.
    all.push_back({window::cannedform,
                   u"canned, dried and frozen foods"_s,
                   heading(u"canned, dried and frozen food"),
                   u"Command29"_s,
                   {
                       shelf(1, 1, u"command1", 4, u"can"),
                       shelf(1, 2, u"Command2", 5, u"can"),
                       shelf(1, 3, u"Command3", 63, u"can"),
                       shelf(1, 4, u"Command4", 53, u"can"),
                       shelf(2, 1, u"Command8", 8, u"fruit"),
                       shelf(2, 2, u"Command9", 9, u"vegetables"),
                       shelf(2, 3, u"Command10", 7, u"nuts"),
                       shelf(2, 4, u"Command11", 42, u"soup"),
                       shelf(2, 5, u"Command12", 43, u"soup"),
                       captioned(3, 1, u"Command14", 75, u"frozen", u"frozen ready meals"),
                       captioned(3, 2, u"Command15", 76, u"frozen", u"frozen healthy eating meals"),
                       shelf(3, 3, u"Command16", 80, u"frozen"),
                       shelf(3, 4, u"Command17", 81, u"frozen"),
                       shelf(3, 5, u"Command18", 26, u"icecream"),
                       captioned(3, 6, u"Command19", 35, u"pizza", u"pizza"),
                   }});
    // The food court writes its heading out in full rather than through heading(), because its
    // buttons lead to restaurants. It has 17 buttons, and most of its captions are set here.
    all.push_back({window::foodcourtform,
                   u"food court"_s,
                   u"You are in the food court - click a button to go to a restaurant"_s,
                   u"Command30"_s,
                   {
                       captioned(1, 1, u"command1", 54, u"fish", u"the fish restaurant"),
                       captioned(1, 2, u"Command2", 73, u"poultry", u"cooked meat and chicken"),
                       shelf(1, 3, u"Command3", 70, u"burger"),
                       captioned(1, 4, u"Command4", 35, u"pizza", u"pizza"),
                       shelf(1, 5, u"Command5", 72, u"egg"),
                       shelf(1, 6, u"Command6", 82, u"vegetables"),
                       captioned(2, 1, u"Command8", 77, u"restaurant", u"potato stand"),
                       captioned(2, 2, u"Command9", 78, u"bread", u"sandwich bar"),
                       captioned(2, 3, u"Command10", 79, u"salad", u"salad bar"),
                       shelf(2, 4, u"Command11", 74, u"restaurant"),
                       shelf(2, 5, u"Command12", 84, u"restaurant"),
                       captioned(2, 6, u"Command13", 83, u"restaurant", u"China Palace"),
                       captioned(3, 1, u"Command14", 71, u"burger", u"McDonald's"),
                       captioned(3, 2, u"Command15", 87, u"burger", u"Wendy's"),
                       captioned(3, 3, u"Command16", 85, u"pizza", u"PIzza Hut"),
                       captioned(3, 4, u"Command17", 86, u"restaurant", u"Taco Bell"),
                       captioned(3, 5, u"Command18", 88, u"poultry", u"KFC"),
                   }});
    // The vector is returned whole and becomes the static in aisles(), the only caller shown.
    return all;
}

} // namespace

// Built on the first call and kept, unchanged, for the rest of the program. References to its
// elements, held by AisleForm and the factories in defineWindows, stay valid for that reason.
const std::vector<Aisle> &aisles()
{
    // A function-local static is initialised once, on the first call, even if several threads make
    // that call.
    static const std::vector<Aisle> all = makeAisles();
    return all;
}

} // namespace tellarin
