#include "elements/catalogue.h"

namespace {

// Number, symbol, name, mass, state at STP, class, row, column: the texts as
// the info panel shows them. Masses keep a decimal comma and every listed digit.
constexpr std::array<ElementRecord, elementCount> table{{
    {"1", "H", "Hydrogen", "1,00794", "Gas", ElementClass::Nonmetal, '1', 1},
    {"2", "He", "Helium", "4,002602", "Gas", ElementClass::Nonmetal, '1', 18},
    {"3", "Li", "Lithium", "6,941", "Solid", ElementClass::Metal, '2', 1},
    {"4", "Be", "Berylium", "9,012182", "Solid", ElementClass::Metal, '2', 2},
    {"5", "B", "Boron", "10,811", "Solid", ElementClass::Metalloid, '2', 13},
    {"6", "C", "Carbon", "12,011", "Solid", ElementClass::Nonmetal, '2', 14},
    {"7", "N", "Nitrogen", "14,00674", "Gas", ElementClass::Nonmetal, '2', 15},
    {"8", "O", "Oxygen", "15,9994", "Gas", ElementClass::Nonmetal, '2', 16},
    {"9", "F", "Fluorine", "18,9984032", "Gas", ElementClass::Nonmetal, '2', 17},
    {"10", "Ne", "Neon", "20,1797", "Gas", ElementClass::Nonmetal, '2', 18},
    {"11", "Na", "Sodium", "22,989768", "Solid", ElementClass::Metal, '3', 1},
    {"12", "Mg", "Magnesium", "24,3050", "Solid", ElementClass::Metal, '3', 2},
    {"13", "Al", "Aluminium", "26,981539", "Solid", ElementClass::Metal, '3', 13},
    {"14", "Si", "Silicon", "28,0855", "Solid", ElementClass::Metalloid, '3', 14},
    {"15", "P", "Phosphorus", "30,973762", "Solid", ElementClass::Nonmetal, '3', 15},
    {"16", "S", "Sulphur", "32,066", "Solid", ElementClass::Nonmetal, '3', 16},
    {"17", "Cl", "Chlorine", "35,4527", "Gas", ElementClass::Nonmetal, '3', 17},
    {"18", "Ar", "Argon", "39,948", "Gas", ElementClass::Nonmetal, '3', 18},
    {"19", "K", "Potassium", "39,0983", "Solid", ElementClass::Metal, '4', 1},
    {"20", "Ca", "Calcium", "40,078", "Solid", ElementClass::Metal, '4', 2},
    {"21", "Sc", "Scandium", "44,955910", "Solid", ElementClass::Metal, '4', 3},
    {"22", "Ti", "Titanium", "47,88", "Solid", ElementClass::Metal, '4', 4},
    {"23", "V", "Vanadium", "50,9415", "Solid", ElementClass::Metal, '4', 5},
    {"24", "Cr", "Chromium", "51,9961", "Solid", ElementClass::Metal, '4', 6},
    {"25", "Mn", "Manganese", "54,93805", "Solid", ElementClass::Metal, '4', 7},
    {"26", "Fe", "Iron", "55,845", "Solid", ElementClass::Metal, '4', 8},
    {"27", "Co", "Cobalt", "58,93320", "Solid", ElementClass::Metal, '4', 9},
    {"28", "Ni", "Nickel", "58,6934", "Solid", ElementClass::Metal, '4', 10},
    {"29", "Cu", "Copper", "63,546", "Solid", ElementClass::Metal, '4', 11},
    {"30", "Zn", "Zinc", "65,39", "Solid", ElementClass::Metal, '4', 12},
    {"31", "Ga", "Gallium", "69,723", "Solid", ElementClass::Metal, '4', 13},
    {"32", "Ge", "Germanium", "72,61", "Solid", ElementClass::Metalloid, '4', 14},
    {"33", "As", "Arsenic", "74,92159", "Solid", ElementClass::Metalloid, '4', 15},
    {"34", "Se", "Selenium", "78,96", "Solid", ElementClass::Nonmetal, '4', 16},
    {"35", "Br", "Bromine", "79,904", "Liquid", ElementClass::Nonmetal, '4', 17},
    {"36", "Kr", "Krypton", "83,80", "Gas", ElementClass::Nonmetal, '4', 18},
    {"37", "Rb", "Rubidium", "85,4678", "Solid", ElementClass::Metal, '5', 1},
    {"38", "Sr", "Strontium", "87,62", "Solid", ElementClass::Metal, '5', 2},
    {"39", "Y", "Yttrium", "88,9058", "Solid", ElementClass::Metal, '5', 3},
    {"40", "Zr", "Zirconium", "91,224", "Solid", ElementClass::Metal, '5', 4},
    {"41", "Nb", "Niobium", "92,906", "Solid", ElementClass::Metal, '5', 5},
    {"42", "Mo", "Molybdenum", "95,93", "Solid", ElementClass::Metal, '5', 6},
    {"43", "Tc", "Technetium", "98", "Solid", ElementClass::Metal, '5', 7},
    {"44", "Ru", "Ruthenium", "101,07", "Solid", ElementClass::Metal, '5', 8},
    {"45", "Rh", "Rhodium", "102,9055", "Solid", ElementClass::Metal, '5', 9},
    {"46", "Pd", "Palladium", "106,42", "Solid", ElementClass::Metal, '5', 10},
    {"47", "Ag", "Silver", "107,868", "Solid", ElementClass::Metal, '5', 11},
    {"48", "Cd", "Cadmium", "112,412", "Solid", ElementClass::Metal, '5', 12},
    {"49", "In", "Indium", "114,82", "Solid", ElementClass::Metal, '5', 13},
    {"50", "Sn", "Tin", "118,710", "Solid", ElementClass::Metal, '5', 14},
    {"51", "Sb", "Antimony", "121,760", "Solid", ElementClass::Metalloid, '5', 15},
    {"52", "Te", "Tellurium", "127,60", "Solid", ElementClass::Metalloid, '5', 16},
    {"53", "I", "Iodine", "126,90447", "Solid", ElementClass::Nonmetal, '5', 17},
    {"54", "Xe", "Xenon", "131,29", "Gas", ElementClass::Nonmetal, '5', 18},
    {"55", "Cs", "Cesium", "132,9054", "Solid", ElementClass::Metal, '6', 1},
    {"56", "Ba", "Barium", "137,327", "Solid", ElementClass::Metal, '6', 2},
    {"57", "La", "Lanthanum", "138,91", "Solid", ElementClass::Metal, '6', 3},
    {"58", "Ce", "Cerium", "140,115", "Solid", ElementClass::Metal, 'L', 4},
    {"59", "Pr", "Praseodymium", "140,90765", "Solid", ElementClass::Metal, 'L', 5},
    {"60", "Nd", "Neodymium", "144,24", "Solid", ElementClass::Metal, 'L', 6},
    {"61", "Pm", "Promethium", "145", "Solid", ElementClass::Metal, 'L', 7},
    {"62", "Sm", "Samarium", "150,36", "Solid", ElementClass::Metal, 'L', 8},
    {"63", "Eu", "Europium", "151,965", "Solid", ElementClass::Metal, 'L', 9},
    {"64", "Gd", "Gadolinium", "157,25", "Solid", ElementClass::Metal, 'L', 10},
    {"65", "Tb", "Terbium", "158,92534", "Solid", ElementClass::Metal, 'L', 11},
    {"66", "Dy", "Dysprosium", "162,50", "Solid", ElementClass::Metal, 'L', 12},
    {"67", "Ho", "Holmium", "164,93032", "Solid", ElementClass::Metal, 'L', 13},
    {"68", "Er", "Erbium", "167,26", "Solid", ElementClass::Metal, 'L', 14},
    {"69", "Tm", "Thulium", "168,93421", "Solid", ElementClass::Metal, 'L', 15},
    {"70", "Yb", "Ytterbium", "173,04", "Solid", ElementClass::Metal, 'L', 16},
    {"71", "Lu", "Lutetium", "174,967", "Solid", ElementClass::Metal, 'L', 17},
    {"72", "Hf", "Hafnium", "178,49", "Solid", ElementClass::Metal, '6', 4},
    {"73", "Ta", "Tantalum", "180,948", "Solid", ElementClass::Metal, '6', 5},
    {"74", "W", "Tungsten", "183,85", "Solid", ElementClass::Metal, '6', 6},
    {"75", "Re", "Rhenium", "186,207", "Solid", ElementClass::Metal, '6', 7},
    {"76", "Os", "Osmium", "190,2", "Solid", ElementClass::Metal, '6', 8},
    {"77", "Ir", "Iridium", "192,22", "Solid", ElementClass::Metal, '6', 9},
    {"78", "Pt", "Platinum", "195,08", "Solid", ElementClass::Metal, '6', 10},
    {"79", "Au", "Gold", "196,9665", "Solid", ElementClass::Metal, '6', 11},
    {"80", "Hg", "Mercury", "200,59", "Liquid", ElementClass::Metal, '6', 12},
    {"81", "Tl", "Thallium", "204,383", "Solid", ElementClass::Metal, '6', 13},
    {"82", "Pb", "Lead", "207,19", "Solid", ElementClass::Metal, '6', 14},
    {"83", "Bi", "Bismuth", "208,980", "Solid", ElementClass::Metal, '6', 15},
    {"84", "Po", "Polonium", "209", "Solid", ElementClass::Metal, '6', 16},
    {"85", "At", "Astatine", "210", "Solid", ElementClass::Metalloid, '6', 17},
    {"86", "Rn", "Radon", "222", "Gas", ElementClass::Nonmetal, '6', 18},
    {"87", "Fr", "Francium", "223", "Solid", ElementClass::Metal, '7', 1},
    {"88", "Ra", "Radium", "226", "Solid", ElementClass::Metal, '7', 2},
    {"89", "Ac", "Actinium", "227", "Solid", ElementClass::Metal, '7', 3},
    {"90", "Th", "Thorium", "232,0381", "Solid", ElementClass::Metal, 'A', 4},
    {"91", "Pa", "Protactinium", "231,03588", "Solid", ElementClass::Metal, 'A', 5},
    {"92", "U", "Uranium", "238,0289", "Solid", ElementClass::Metal, 'A', 6},
    {"93", "Np", "Neptunium", "237", "Not in nature", ElementClass::Metal, 'A', 7},
    {"94", "Pu", "Plutonium", "244", "Not in nature", ElementClass::Metal, 'A', 8},
    {"95", "Am", "Americium", "243", "Not in nature", ElementClass::Metal, 'A', 9},
    {"96", "Cm", "Curium", "247", "Not in nature", ElementClass::Metal, 'A', 10},
    {"97", "Bk", "Berkelium", "247", "Not in nature", ElementClass::Metal, 'A', 11},
    {"98", "Cf", "Californium", "251", "Not in nature", ElementClass::Metal, 'A', 12},
    {"99", "Es", "Einsteinium", "252", "Not in nature", ElementClass::Metal, 'A', 13},
    {"100", "Fm", "Fermium", "257", "Not in nature", ElementClass::Metal, 'A', 14},
    {"101", "Md", "Mendelevium", "258", "Not in nature", ElementClass::Metal, 'A', 15},
    {"102", "No", "Nobelium", "259", "Not in nature", ElementClass::Metal, 'A', 16},
    {"103", "Lr", "Lawrencium", "262", "Not in nature", ElementClass::Metal, 'A', 17},
    {"104", "Rf", "Rutherfordium", "261", "Not in nature", ElementClass::Metal, '7', 4},
    {"105", "Ha", "Hahnium", "262", "Not in nature", ElementClass::Metal, '7', 5},
    {"106", "Sg", "Seaborgium", "263", "Not in nature", ElementClass::Metal, '7', 6},
    {"107", "Ns", "Niels-Bohrium", "262", "Not in nature", ElementClass::Metal, '7', 7},
    {"108", "Hs", "Hassium", "265", "Not in nature", ElementClass::Metal, '7', 8},
    {"109", "Mt", "Meitnerium", "266", "Not in nature", ElementClass::Metal, '7', 9},
    {"110", "--", "No name", "269", "Not available", ElementClass::Metal, '7', 10},
    {"111", "--", "No name", "272", "Not available", ElementClass::Metal, '7', 11},
}};

}

const std::array<ElementRecord, elementCount> &ElementCatalogue::records()
{
    return table;
}

Rgb colourOf(ElementClass elementClass)
{
    switch (elementClass) {
    case ElementClass::Metal:
        return {224, 224, 224};
    case ElementClass::Metalloid:
        return {192, 192, 255};
    case ElementClass::Nonmetal:
        return {255, 192, 128};
    }
    return {};
}

QString legendTextOf(ElementClass elementClass)
{
    switch (elementClass) {
    case ElementClass::Metal:
        return QStringLiteral("Metal");
    case ElementClass::Metalloid:
        return QStringLiteral("Metalloid");
    case ElementClass::Nonmetal:
        return QStringLiteral("Nonmetal");
    }
    return {};
}
