// SPDX-License-Identifier: GPL-3.0-or-later
#include "aisles.h"

#include "tellarin/windownames.h"

using namespace Qt::StringLiterals;

namespace tellarin {

namespace {

// One letter for the long tables below.
constexpr auto b = &common::shelfButton;

QString heading(const char16_t *section)
{
    return u"You are in the %1 section - click a button to go to a shelf in this aisle"_s.arg(
        QString::fromUtf16(section));
}

std::vector<Aisle> makeAisles()
{
    std::vector<Aisle> all;
    all.push_back({window::greengroceryform,
                   u"greengrocery and produce"_s,
                   heading(u"greengrocery and produce"),
                   u"Command21"_s,
                   {
                       b(1, 1, u"command1", u"fruit", 1, u"fruit"),
                       b(1, 2, u"Command2", u"vegetables", 2, u"vegetables"),
                       b(1, 3, u"Command3", u"saladstuff", 3, u"salad"),
                       b(1, 4, u"Command18", u"prepared salads", 79, u"salad"),
                       b(1, 5, u"Command15", u"fresh herbs", 12, u"herbs"),
                       b(1, 6, u"Command16", u"salad dressings", 45, u"bottle"),
                       b(2, 1, u"Command8", u"frozen fruit", 80, u"frozen"),
                       b(2, 2, u"Command9", u"frozen vegetables", 81, u"frozen"),
                       b(2, 3, u"Command17", u"fruit juices", 6, u"drink"),
                       b(2, 4, u"Command13", u"nuts and seeds", 10, u"nuts"),
                       b(2, 5, u"Command14", u"dried herbs and spices", 11, u"herbs"),
                       b(3, 1, u"Command11", u"dried fruit", 8, u"fruit"),
                       b(3, 2, u"Command12", u"dried vegetables", 9, u"vegetables"),
                       b(3, 3, u"Command10", u"dried pulses", 7, u"nuts"),
                       b(3, 4, u"Command4", u"canned fruit", 4, u"can"),
                       b(3, 5, u"Command5", u"canned vegetables", 5, u"can"),
                       b(3, 6, u"Command6", u"vegetarian specialties", 82, u"vegetables"),
                   }});
    all.push_back({window::bakeryform,
                   u"bakery and cereals"_s,
                   heading(u"bakery and cereals"),
                   u"Command22"_s,
                   {
                       b(1, 1, u"command1", u"bread", 14, u"bread"),
                       b(1, 2, u"Command2", u"rolls and buns", 15, u"bread"),
                       b(1, 3, u"Command3", u"sweet biscuits", 18, u"cake"),
                       b(1, 4, u"Command4", u"savoury biscuits", 19, u"snacks"),
                       b(1, 5, u"Command5", u"cakes", 31, u"cake"),
                       b(1, 6, u"Command16", u"pizza and pies", 35, u"pizza"),
                       b(2, 1, u"Command14", u"rice and pasta", 17, u"pasta"),
                       b(2, 2, u"Command15", u"breakfast cereals", 23, u"cereal"),
                       b(2, 5, u"Command6", u"desserts and pies", 32, u"cake"),
                       b(2, 6, u"Command13", u"other bakery goods", 16, u"bread"),
                       b(3, 1, u"Command8", u"flour", 13, u"flour"),
                       b(3, 2, u"Command9", u"cake and biscuit mixes", 20, u"flour"),
                       b(3, 3, u"Command10", u"dessert mixes", 21, u"flour"),
                       b(3, 4, u"Command11", u"other home baking", 22, u"flour"),
                       b(3, 5, u"Command12", u"dried fruit", 8, u"fruit"),
                   }});
    all.push_back({window::dairyform,
                   u"dairy, oils and fats"_s,
                   heading(u"dairy, oils and fats"),
                   u"Command23"_s,
                   {
                       b(1, 1, u"command1", u"milk and shakes", 24, u"milk"),
                       b(1, 2, u"Command2", u"yoghurt and cream", 25, u"milk"),
                       b(1, 3, u"Command3", u"ice cream", 26, u"icecream"),
                       b(2, 1, u"Command8", u"butter and margarine", 27, u"butter"),
                       b(2, 2, u"Command9", u"oils and fats", 33, u"bottle"),
                       b(3, 1, u"Command14", u"eggs", 34, u"egg"),
                       b(3, 2, u"Command15", u"all day breakfast", 72, u"egg"),
                       b(3, 4, u"Command11", u"cheese", 28, u"cheese"),
                       b(3, 5, u"Command12", u"low fat cheese", 30, u"cheese"),
                       b(3, 6, u"Command13", u"curd and cream cheese", 29, u"cheese"),
                   }});
    all.push_back({window::fishform,
                   u"fish and seafood"_s,
                   heading(u"fish and seafood"),
                   u"Command28"_s,
                   {
                       b(1, 1, u"command1", u"fish", 51, u"fish"),
                       b(1, 2, u"Command2", u"cooked fish", 54, u"fish"),
                       b(1, 3, u"Command3", u"savoury sauces", 46, u"sauce"),
                       b(2, 1, u"Command8", u"shellfish and seafood", 52, u"shellfish"),
                       b(3, 1, u"Command14", u"canned fish and shellfish", 53, u"can"),
                   }});
    all.push_back({window::meatform,
                   u"meat and poultry"_s,
                   heading(u"meat and poultry"),
                   u"Command24"_s,
                   {
                       b(1, 1, u"command1", u"beef and veal", 55, u"meat"),
                       b(1, 2, u"Command2", u"beef offal", 56, u"meat"),
                       b(1, 3, u"Command3", u"lamb", 57, u"meat"),
                       b(1, 4, u"Command4", u"lamb offal", 58, u"meat"),
                       b(1, 5, u"Command5", u"pork, bacon and ham", 59, u"meat"),
                       b(1, 6, u"Command6", u"pork offal", 60, u"meat"),
                       b(2, 1, u"Command8", u"chicken", 67, u"poultry"),
                       b(2, 2, u"Command9", u"turkey", 69, u"poultry"),
                       b(2, 3, u"Command10", u"other poultry", 68, u"poultry"),
                       b(2, 4, u"Command11", u"exotic meat and game", 64, u"meat"),
                       b(2, 5, u"Command12", u"vegetarian specialties", 82, u"vegetables"),
                       b(2, 6, u"Command13", u"canned meat", 63, u"can"),
                       b(3, 1, u"Command14", u"sausages", 61, u"sausage"),
                       b(3, 2, u"Command15", u"deli, cold cuts and paté", 62, u"sausage"),
                       b(3, 3, u"Command16", u"burgers and dogs", 70, u"burger"),
                       b(3, 4, u"Command17", u"cooked chicken and meat", 73, u"poultry"),
                       b(3, 5, u"Command18", u"gravy", 44, u"soup"),
                       b(3, 6, u"Command19", u"savoury sauces", 46, u"sauce"),
                   }});
    all.push_back({window::beverform,
                   u"beverages and soup"_s,
                   heading(u"beverages and soup"),
                   u"Command27"_s,
                   {
                       b(1, 1, u"command1", u"fruit juices", 6, u"drink"),
                       b(1, 2, u"Command2", u"milk and shakes", 24, u"milk"),
                       b(1, 3, u"Command3", u"soft drinks", 40, u"bottle"),
                       b(1, 4, u"Command4", u"alcoholic beverages", 39, u"bottle"),
                       b(3, 1, u"Command14", u"soup", 41, u"soup"),
                       b(3, 2, u"Command15", u"soup mixes", 42, u"soup"),
                       b(3, 3, u"Command16", u"cup-a-soup", 43, u"soup"),
                       b(3, 4, u"Command17", u"gravy", 44, u"soup"),
                   }});
    all.push_back({window::snackform,
                   u"snacks and sweets"_s,
                   heading(u"snacks and sweets"),
                   u"Command26"_s,
                   {
                       b(1, 1, u"command1", u"chocolate", 36, u"chocolate"),
                       b(1, 2, u"Command2", u"sweets and candies", 37, u"sweets"),
                       b(1, 3, u"Command3", u"sweet biscuits", 18, u"cake"),
                       b(1, 4, u"Command4", u"dried fruit", 8, u"fruit"),
                       b(3, 1, u"Command14", u"nuts and seeds", 10, u"nuts"),
                       b(3, 2, u"Command15", u"savoury biscuits", 19, u"snacks"),
                       b(3, 3, u"Command16", u"crisps and snacks", 38, u"snacks"),
                   }});
    all.push_back({window::sauceform,
                   u"sauces and condiments"_s,
                   heading(u"sauces and condiments"),
                   u"Command25"_s,
                   {
                       b(1, 1, u"command1", u"salad dressings", 45, u"bottle"),
                       b(1, 2, u"Command2", u"savoury sauces", 46, u"sauce"),
                       b(1, 3, u"Command3", u"pickles", 48, u"jam"),
                       b(1, 4, u"Command4", u"savoury spreads", 50, u"jam"),
                       b(3, 1, u"Command14", u"syrups and sweet sauces", 47, u"sauce"),
                       b(3, 2, u"Command15", u"jam and sugar", 49, u"jam"),
                   }});
    all.push_back({window::cannedform,
                   u"canned, dried and frozen foods"_s,
                   heading(u"canned, dried and frozen food"),
                   u"Command29"_s,
                   {
                       b(1, 1, u"command1", u"canned fruit", 4, u"can"),
                       b(1, 2, u"Command2", u"canned vegetables", 5, u"can"),
                       b(1, 3, u"Command3", u"canned meat", 63, u"can"),
                       b(1, 4, u"Command4", u"canned fish and shellfish", 53, u"can"),
                       b(2, 1, u"Command8", u"dried fruit", 8, u"fruit"),
                       b(2, 2, u"Command9", u"dried vegetables", 9, u"vegetables"),
                       b(2, 3, u"Command10", u"dried pulses", 7, u"nuts"),
                       b(2, 4, u"Command11", u"soup mixes", 42, u"soup"),
                       b(2, 5, u"Command12", u"cup-a-soup", 43, u"soup"),
                       b(3, 1, u"Command14", u"frozen ready meals", 75, u"frozen"),
                       b(3, 2, u"Command15", u"frozen healthy eating meals", 76, u"frozen"),
                       b(3, 3, u"Command16", u"frozen fruit", 80, u"frozen"),
                       b(3, 4, u"Command17", u"frozen vegetables", 81, u"frozen"),
                       b(3, 5, u"Command18", u"ice cream", 26, u"icecream"),
                       b(3, 6, u"Command19", u"pizza", 35, u"pizza"),
                   }});
    all.push_back({window::foodcourtform,
                   u"food court"_s,
                   u"You are in the food court - click a button to go to a restaurant"_s,
                   u"Command30"_s,
                   {
                       b(1, 1, u"command1", u"the fish restaurant", 54, u"fish"),
                       b(1, 2, u"Command2", u"cooked meat and chicken", 73, u"poultry"),
                       b(1, 3, u"Command3", u"burgers and dogs", 70, u"burger"),
                       b(1, 4, u"Command4", u"pizza", 35, u"pizza"),
                       b(1, 5, u"Command5", u"all day breakfast", 72, u"egg"),
                       b(1, 6, u"Command6", u"vegetarian specialties", 82, u"vegetables"),
                       b(2, 1, u"Command8", u"potato stand", 77, u"restaurant"),
                       b(2, 2, u"Command9", u"sandwich bar", 78, u"bread"),
                       b(2, 3, u"Command10", u"salad bar", 79, u"salad"),
                       b(2, 4, u"Command11", u"Mexican cantina", 74, u"restaurant"),
                       b(2, 5, u"Command12", u"Curry House", 84, u"restaurant"),
                       b(2, 6, u"Command13", u"China Palace", 83, u"restaurant"),
                       b(3, 1, u"Command14", u"McDonald's", 71, u"burger"),
                       b(3, 2, u"Command15", u"Wendy's", 87, u"burger"),
                       b(3, 3, u"Command16", u"PIzza Hut", 85, u"pizza"),
                       b(3, 4, u"Command17", u"Taco Bell", 86, u"restaurant"),
                       b(3, 5, u"Command18", u"KFC", 88, u"poultry"),
                   }});
    return all;
}

} // namespace

const std::vector<Aisle> &aisles()
{
    static const std::vector<Aisle> all = makeAisles();
    return all;
}

} // namespace tellarin
