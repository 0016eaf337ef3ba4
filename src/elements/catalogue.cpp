// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/catalogue.h"

namespace {

using enum ElementClass;
using enum TableRow;

// Number, symbol, name, mass, state at STP, class, row, column: the texts as
// the info panel shows them. Masses keep a decimal comma and every listed digit.
constexpr std::array<ElementRecord, elementCount> table{{
    {"1", "H", "Hydrogen", "1,00794", "Gas", Nonmetal, Period1, 1},
    {"2", "He", "Helium", "4,002602", "Gas", Nonmetal, Period1, 18},
    {"3", "Li", "Lithium", "6,941", "Solid", Metal, Period2, 1},
    {"4", "Be", "Berylium", "9,012182", "Solid", Metal, Period2, 2},
    {"5", "B", "Boron", "10,811", "Solid", Metalloid, Period2, 13},
    {"6", "C", "Carbon", "12,011", "Solid", Nonmetal, Period2, 14},
    {"7", "N", "Nitrogen", "14,00674", "Gas", Nonmetal, Period2, 15},
    {"8", "O", "Oxygen", "15,9994", "Gas", Nonmetal, Period2, 16},
    {"9", "F", "Fluorine", "18,9984032", "Gas", Nonmetal, Period2, 17},
    {"10", "Ne", "Neon", "20,1797", "Gas", Nonmetal, Period2, 18},
    {"11", "Na", "Sodium", "22,989768", "Solid", Metal, Period3, 1},
    {"12", "Mg", "Magnesium", "24,3050", "Solid", Metal, Period3, 2},
    {"13", "Al", "Aluminium", "26,981539", "Solid", Metal, Period3, 13},
    {"14", "Si", "Silicon", "28,0855", "Solid", Metalloid, Period3, 14},
    {"15", "P", "Phosphorus", "30,973762", "Solid", Nonmetal, Period3, 15},
    {"16", "S", "Sulphur", "32,066", "Solid", Nonmetal, Period3, 16},
    {"17", "Cl", "Chlorine", "35,4527", "Gas", Nonmetal, Period3, 17},
    {"18", "Ar", "Argon", "39,948", "Gas", Nonmetal, Period3, 18},
    {"19", "K", "Potassium", "39,0983", "Solid", Metal, Period4, 1},
    {"20", "Ca", "Calcium", "40,078", "Solid", Metal, Period4, 2},
    {"21", "Sc", "Scandium", "44,955910", "Solid", Metal, Period4, 3},
    {"22", "Ti", "Titanium", "47,88", "Solid", Metal, Period4, 4},
    {"23", "V", "Vanadium", "50,9415", "Solid", Metal, Period4, 5},
    {"24", "Cr", "Chromium", "51,9961", "Solid", Metal, Period4, 6},
    {"25", "Mn", "Manganese", "54,93805", "Solid", Metal, Period4, 7},
    {"26", "Fe", "Iron", "55,845", "Solid", Metal, Period4, 8},
    {"27", "Co", "Cobalt", "58,93320", "Solid", Metal, Period4, 9},
    {"28", "Ni", "Nickel", "58,6934", "Solid", Metal, Period4, 10},
    {"29", "Cu", "Copper", "63,546", "Solid", Metal, Period4, 11},
    {"30", "Zn", "Zinc", "65,39", "Solid", Metal, Period4, 12},
    {"31", "Ga", "Gallium", "69,723", "Solid", Metal, Period4, 13},
    {"32", "Ge", "Germanium", "72,61", "Solid", Metalloid, Period4, 14},
    {"33", "As", "Arsenic", "74,92159", "Solid", Metalloid, Period4, 15},
    {"34", "Se", "Selenium", "78,96", "Solid", Nonmetal, Period4, 16},
    {"35", "Br", "Bromine", "79,904", "Liquid", Nonmetal, Period4, 17},
    {"36", "Kr", "Krypton", "83,80", "Gas", Nonmetal, Period4, 18},
    {"37", "Rb", "Rubidium", "85,4678", "Solid", Metal, Period5, 1},
    {"38", "Sr", "Strontium", "87,62", "Solid", Metal, Period5, 2},
    {"39", "Y", "Yttrium", "88,9058", "Solid", Metal, Period5, 3},
    {"40", "Zr", "Zirconium", "91,224", "Solid", Metal, Period5, 4},
    {"41", "Nb", "Niobium", "92,906", "Solid", Metal, Period5, 5},
    {"42", "Mo", "Molybdenum", "95,93", "Solid", Metal, Period5, 6},
    {"43", "Tc", "Technetium", "98", "Solid", Metal, Period5, 7},
    {"44", "Ru", "Ruthenium", "101,07", "Solid", Metal, Period5, 8},
    {"45", "Rh", "Rhodium", "102,9055", "Solid", Metal, Period5, 9},
    {"46", "Pd", "Palladium", "106,42", "Solid", Metal, Period5, 10},
    {"47", "Ag", "Silver", "107,868", "Solid", Metal, Period5, 11},
    {"48", "Cd", "Cadmium", "112,412", "Solid", Metal, Period5, 12},
    {"49", "In", "Indium", "114,82", "Solid", Metal, Period5, 13},
    {"50", "Sn", "Tin", "118,710", "Solid", Metal, Period5, 14},
    {"51", "Sb", "Antimony", "121,760", "Solid", Metalloid, Period5, 15},
    {"52", "Te", "Tellurium", "127,60", "Solid", Metalloid, Period5, 16},
    {"53", "I", "Iodine", "126,90447", "Solid", Nonmetal, Period5, 17},
    {"54", "Xe", "Xenon", "131,29", "Gas", Nonmetal, Period5, 18},
    {"55", "Cs", "Cesium", "132,9054", "Solid", Metal, Period6, 1},
    {"56", "Ba", "Barium", "137,327", "Solid", Metal, Period6, 2},
    {"57", "La", "Lanthanum", "138,91", "Solid", Metal, Period6, 3},
    {"58", "Ce", "Cerium", "140,115", "Solid", Metal, Lanthanides, 4},
    {"59", "Pr", "Praseodymium", "140,90765", "Solid", Metal, Lanthanides, 5},
    {"60", "Nd", "Neodymium", "144,24", "Solid", Metal, Lanthanides, 6},
    {"61", "Pm", "Promethium", "145", "Solid", Metal, Lanthanides, 7},
    {"62", "Sm", "Samarium", "150,36", "Solid", Metal, Lanthanides, 8},
    {"63", "Eu", "Europium", "151,965", "Solid", Metal, Lanthanides, 9},
    {"64", "Gd", "Gadolinium", "157,25", "Solid", Metal, Lanthanides, 10},
    {"65", "Tb", "Terbium", "158,92534", "Solid", Metal, Lanthanides, 11},
    {"66", "Dy", "Dysprosium", "162,50", "Solid", Metal, Lanthanides, 12},
    {"67", "Ho", "Holmium", "164,93032", "Solid", Metal, Lanthanides, 13},
    {"68", "Er", "Erbium", "167,26", "Solid", Metal, Lanthanides, 14},
    {"69", "Tm", "Thulium", "168,93421", "Solid", Metal, Lanthanides, 15},
    {"70", "Yb", "Ytterbium", "173,04", "Solid", Metal, Lanthanides, 16},
    {"71", "Lu", "Lutetium", "174,967", "Solid", Metal, Lanthanides, 17},
    {"72", "Hf", "Hafnium", "178,49", "Solid", Metal, Period6, 4},
    {"73", "Ta", "Tantalum", "180,948", "Solid", Metal, Period6, 5},
    {"74", "W", "Tungsten", "183,85", "Solid", Metal, Period6, 6},
    {"75", "Re", "Rhenium", "186,207", "Solid", Metal, Period6, 7},
    {"76", "Os", "Osmium", "190,2", "Solid", Metal, Period6, 8},
    {"77", "Ir", "Iridium", "192,22", "Solid", Metal, Period6, 9},
    {"78", "Pt", "Platinum", "195,08", "Solid", Metal, Period6, 10},
    {"79", "Au", "Gold", "196,9665", "Solid", Metal, Period6, 11},
    {"80", "Hg", "Mercury", "200,59", "Liquid", Metal, Period6, 12},
    {"81", "Tl", "Thallium", "204,383", "Solid", Metal, Period6, 13},
    {"82", "Pb", "Lead", "207,19", "Solid", Metal, Period6, 14},
    {"83", "Bi", "Bismuth", "208,980", "Solid", Metal, Period6, 15},
    {"84", "Po", "Polonium", "209", "Solid", Metal, Period6, 16},
    {"85", "At", "Astatine", "210", "Solid", Metalloid, Period6, 17},
    {"86", "Rn", "Radon", "222", "Gas", Nonmetal, Period6, 18},
    {"87", "Fr", "Francium", "223", "Solid", Metal, Period7, 1},
    {"88", "Ra", "Radium", "226", "Solid", Metal, Period7, 2},
    {"89", "Ac", "Actinium", "227", "Solid", Metal, Period7, 3},
    {"90", "Th", "Thorium", "232,0381", "Solid", Metal, Actinides, 4},
    {"91", "Pa", "Protactinium", "231,03588", "Solid", Metal, Actinides, 5},
    {"92", "U", "Uranium", "238,0289", "Solid", Metal, Actinides, 6},
    {"93", "Np", "Neptunium", "237", "Not in nature", Metal, Actinides, 7},
    {"94", "Pu", "Plutonium", "244", "Not in nature", Metal, Actinides, 8},
    {"95", "Am", "Americium", "243", "Not in nature", Metal, Actinides, 9},
    {"96", "Cm", "Curium", "247", "Not in nature", Metal, Actinides, 10},
    {"97", "Bk", "Berkelium", "247", "Not in nature", Metal, Actinides, 11},
    {"98", "Cf", "Californium", "251", "Not in nature", Metal, Actinides, 12},
    {"99", "Es", "Einsteinium", "252", "Not in nature", Metal, Actinides, 13},
    {"100", "Fm", "Fermium", "257", "Not in nature", Metal, Actinides, 14},
    {"101", "Md", "Mendelevium", "258", "Not in nature", Metal, Actinides, 15},
    {"102", "No", "Nobelium", "259", "Not in nature", Metal, Actinides, 16},
    {"103", "Lr", "Lawrencium", "262", "Not in nature", Metal, Actinides, 17},
    {"104", "Rf", "Rutherfordium", "261", "Not in nature", Metal, Period7, 4},
    {"105", "Ha", "Hahnium", "262", "Not in nature", Metal, Period7, 5},
    {"106", "Sg", "Seaborgium", "263", "Not in nature", Metal, Period7, 6},
    {"107", "Ns", "Niels-Bohrium", "262", "Not in nature", Metal, Period7, 7},
    {"108", "Hs", "Hassium", "265", "Not in nature", Metal, Period7, 8},
    {"109", "Mt", "Meitnerium", "266", "Not in nature", Metal, Period7, 9},
    {"110", "--", "No name", "269", "Not available", Metal, Period7, 10},
    {"111", "--", "No name", "272", "Not available", Metal, Period7, 11},
}};

}

// The whole table by reference, in an order that carries meaning: a record's index is its atomic
// number less one, so hydrogen is at 0 and the last record, 111, at 110. The other two methods
// rest on that order and never read the number text, so a row moved or inserted out of turn would
// shift their answers without an error. Walking the records does not follow the rows of the
// display: cerium (58) to lutetium (71) are on the Lanthanides row, and hafnium (72) goes back to
// Period6.
const std::array<ElementRecord, elementCount> &ElementCatalogue::records()
{
    // The table is a constant that lasts as long as the program, so references and pointers into
    // it stay valid. Callers that later ask for a record's number should loop by reference, since
    // a copied record has lost its place in the table.
    return table;
}

// Finds a record by its place alone, with no search, so the cost is the same for each element. The
// number must be from 1 to 111; anything just outside ends in std::out_of_range and not in a
// neighbouring record. The result is the table's own record and not a copy, which is what lets
// numberOf turn it back into the same number: withNumber(8) is oxygen, and numberOf of that
// reference is 8 again.
const ElementRecord &ElementCatalogue::withNumber(int atomicNumber)
{
    // The numbers start at 1 and the indices at 0, hence the subtraction: 8 gives index 7, oxygen.
    // Zero gives -1, which the cast to an unsigned type turns into a huge index, so the one
    // upper-bound check in at() catches it as it catches 112, whose index 111 is one past the
    // last. Plain square brackets would make no such promise.
    return table.at(std::size_t(atomicNumber - 1));
}

// Works the number out from the record's address, the reverse of withNumber. The argument must
// therefore be a reference into the table, as records() and withNumber give it; for a copy, or a
// record built elsewhere, the pointer subtraction is undefined, and nothing here checks for it.
// Neither symbol nor name could serve as the key instead, since 110 and 111 share both "--" and
// "No name"; their places still tell them apart.
int ElementCatalogue::numberOf(const ElementRecord &record)
{
    // Subtracting the pointers counts whole records, not bytes: oxygen lies 7 records after the
    // start, and adding 1 gives 8. The difference is at most 110 for a record of the table, so
    // narrowing it to int loses nothing.
    return int(&record - table.data()) + 1;
}
