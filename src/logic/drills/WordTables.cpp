/*
 * Holds the vocabulary of the word drill and delivers it as two parallel lists, words and answers,
 * where equal indices belong together. Adjectives and places store the finished form beside each
 * word. Nouns store only the word, and their answers are stems: a copy of the word list with the
 * changed stems written over it, to which BuildWordItems later adds the suffix. Position carries
 * meaning in all three tables, because set ranges, suffix blocks and marks are looked up by index.
 */
#include "logic/drills/WordTables.h"

#include "logic/lesson/TextList.h"

namespace {

// One row keeps the word and its complete answer together, so the two cannot drift apart when rows
// are added or moved.
struct ShownAndAnswer {
    const char16_t* shown;
    const char16_t* answer;
};

// Taking the array by reference lets the compiler deduce N and keeps the range-for over the rows
// possible; passed as a pointer, the length would be lost.
template <std::size_t N>
ItemTables tablesOf(const ShownAndAnswer (&items)[N])
{
    ItemTables tables;
    for (const ShownAndAnswer& item : items) {
        // Both lists grow by one in each pass, which keeps word and answer at the same index.
        tables.words.append(QString::fromUtf16(item.shown));
        tables.answers.append(QString::fromUtf16(item.answer));
    }
    return tables;
}

// Nouns in blocks by plural suffix (see NounSuffix).
constexpr const char16_t* NounWordList[] = {
    u"asztal", u"bolt", u"diák", u"kulcs", u"nadrág", u"fogas", u"bútor", u"polc", u"szék",
    u"emelet", u"könyv", u"ing", u"hegy", u"szekrény", u"szendvics", u"kert", u"kés", u"egyetem",
    u"erkély", u"ház", u"toll", u"fal", u"kanál", u"ágy", u"híd", u"gyümölcs", u"függöny",
    u"evőeszköz", u"autó", u"taxi", u"szoba", u"szálloda", u"villa", u"tanár", u"lány", u"múzeum",
    u"orvos", u"templom", u"ablak", u"autóbusz", u"bank", u"bár", u"pályaudvar", u"portás",
    u"taxiállomás", u"telefon", u"boríték", u"doboz", u"képeslap", u"trafik", u"blúz", u"újság",
    u"kabát", u"kalap", u"villamos", u"trolibusz", u"garázs", u"gondolat", u"fiók", u"park",
    u"sarok", u"tányér", u"virág", u"sziget", u"épület", u"étterem", u"kép", u"lift", u"pincér",
    u"repülőtér", u"bélyeg", u"emelet", u"föld", u"füzet", u"tér", u"terem", u"pulóver", u"szint",
    u"éjjeliszekrény", u"gáztűzhely", u"hűtőszekrény", u"mosógép", u"szőnyeg", u"könyvtár", u"út",
    u"áruház", u"oldal", u"fürdőkád", u"pohár", u"mérnök", u"sofőr", u"tükör", u"fiú", u"tanárnő",
    u"újságíró", u"ajtó", u"buszmegálló", u"folyó", u"lépcső", u"parkoló", u"büfé", u"rendelő",
    u"cipő", u"megálló", u"mozi", u"troli", u"étkező", u"televízió", u"ebédlő", u"kanapé",
    u"mosdó", u"mosogató", u"nappali", u"rádió", u"tévé", u"vécé", u"fürdőszoba", u"fa", u"lámpa",
    u"posta", u"táska", u"ceruza", u"cigaretta", u"gyufa", u"iroda", u"óra", u"pogácsa", u"utca",
    u"zsemle", u"ruha", u"szoknya", u"konyha", u"kamra", u"lecke", u"fotel",
};
// Guards the number of nouns but not their order. Moving a noun from one suffix block to another
// still compiles and gives it a wrong plural: ház at index 19 takes -ak, but at index 18 it would
// get -ek. New nouns also shift the indices used by NounStemChanges and ItemMark.
static_assert(std::size(NounWordList) == NounItemCount);

// The stems that differ from the noun shown: the stem changes, or a final a or e lengthens.
struct StemChange {
    // Position in NounWordList, which must lie inside the list because BuildNounTables writes to
    // it directly.
    int index;
    const char16_t* stem;
};
// Holds only the part before the suffix. Index 22 replaces kanál by kanal, NounSuffix(22) gives
// "ak", and the accepted answer becomes kanalak; index 91 gives tükr + ök in the same way. A noun
// without an entry keeps the shown word as its stem, as asztal + ok does.
constexpr StemChange NounStemChanges[] = {
    {22, u"kanal"},
    {24, u"hid"},
    {30, u"szobá"},
    {31, u"szállodá"},
    {32, u"villá"},
    {60, u"sark"},
    {65, u"étterm"},
    {69, u"repülőter"},
    {74, u"ter"},
    {75, u"term"},
    {84, u"ut"},
    {88, u"pohar"},
    {91, u"tükr"},
    {116, u"fürdőszobá"},
    {117, u"fá"},
    {118, u"lámpá"},
    {119, u"postá"},
    {120, u"táská"},
    {121, u"ceruzá"},
    {122, u"cigarettá"},
    {123, u"gyufá"},
    {124, u"irodá"},
    {125, u"órá"},
    {126, u"pogácsá"},
    {127, u"utcá"},
    {128, u"zsemlé"},
    {129, u"ruhá"},
    {130, u"szoknyá"},
    {131, u"konyhá"},
    {132, u"kamrá"},
    {133, u"lecké"},
};

// Complete plurals, so no suffix rule is applied to them. Rows 0-19 are the standard set and the
// extended set runs to 50. A word may occur twice, as kényelmes does at 7 and 30; the drill tracks
// items by index, so in the extended set each occurrence has to be solved by itself.
constexpr ShownAndAnswer AdjectiveItems[] = {
    {u"alacsony", u"alacsonyak"},
    {u"új", u"újak"},
    {u"világos", u"világosak"},
    {u"piros", u"pirosak"},
    {u"magas", u"magasak"},
    {u"rossz", u"rosszak"},
    {u"hosszú", u"hosszúak"},
    {u"kényelmes", u"kényelmesek"},
    {u"német", u"németek"},
    {u"zöld", u"zöldek"},
    {u"kék", u"kékek"},
    {u"régi", u"régiek"},
    {u"lengyel", u"lengyelek"},
    {u"magyar", u"magyarok"},
    {u"bolgár", u"bolgárok"},
    {u"olcsó", u"olcsók"},
    {u"jó", u"jók"},
    {u"fekete", u"feketék"},
    {u"csúnya", u"csúnyák"},
    {u"drága", u"drágák"},
    {u"divatos", u"divatosak"},
    {u"piszkos", u"piszkosak"},
    {u"zajos", u"zajosak"},
    {u"amerikai", u"amerikaiak"},
    {u"műszaki", u"műszakiak"},
    {u"nyári", u"nyáriak"},
    {u"csendes", u"csendesek"},
    {u"fehér", u"fehérek"},
    {u"hideg", u"hidegek"},
    {u"kellemes", u"kellemesek"},
    {u"kényelmes", u"kényelmesek"},
    {u"kényelmetlen", u"kényelmetlenek"},
    {u"lengyel", u"lengyelek"},
    {u"meleg", u"melegek"},
    {u"modern", u"modernek"},
    {u"sötét", u"sötétek"},
    {u"szép", u"szépek"},
    {u"színes", u"színesek"},
    {u"könnyű", u"könnyűek"},
    {u"külföldi", u"külföldiek"},
    {u"angol", u"angolok"},
    {u"arab", u"arabok"},
    {u"nagy", u"nagyok"},
    {u"spanyol", u"spanyolok"},
    {u"görög", u"görögök"},
    {u"kicsi", u"kicsik"},
    {u"barna", u"barnák"},
    {u"francia", u"franciák"},
    {u"sárga", u"sárgák"},
    {u"szürke", u"szürkék"},
    {u"tiszta", u"tiszták"},
};
// A new row changes the count and also calls for new set ranges in WordExerciseTable; one put in
// before the end moves the marked indices as well.
static_assert(std::size(AdjectiveItems) == AdjectiveItemCount);

// 0-51 take -ból/-ből (exercise 3a), 52-70 take -ról/-ről (exercise 3b).
constexpr ShownAndAnswer PlaceItems[] = {
    {u"épület", u"épületből"},
    {u"szoba", u"szobából"},
    {u"város", u"városból"},
    {u"London", u"Londonból"},
    {u"Franciaország", u"Franciaországból"},
    {u"nappali", u"nappaliból"},
    {u"büfé", u"büféből"},
    {u"könyvtár", u"könyvtárból"},
    {u"Berlin", u"Berlinből"},
    {u"terem", u"teremből"},
    {u"mozi", u"moziból"},
    {u"bank", u"bankból"},
    {u"rendelő", u"rendelőből"},
    {u"szálloda", u"szállodából"},
    {u"Debrecen", u"Debrecenből"},
    {u"autó", u"autóból"},
    {u"fürdőszoba", u"fürdőszobából"},
    {u"ház", u"házból"},
    {u"múzeum", u"múzeumból"},
    {u"szekrény", u"szekrényből"},
    {u"tmplom", u"tmplomból"},
    {u"Németország", u"Németországból"},
    {u"bár", u"bárból"},
    {u"étterem", u"étteremből"},
    {u"lift", u"liftből"},
    {u"taxi", u"taxiból"},
    {u"iroda", u"irodából"},
    {u"könyvtár", u"könyvtárból"},
    {u"trafik", u"trafikból"},
    {u"gyár", u"gyárból"},
    {u"áruház", u"áruházból"},
    {u"bolt", u"boltból"},
    {u"mozi", u"moziból"},
    {u"garázs", u"garázsból"},
    {u"kert", u"kertből"},
    {u"konyha", u"konyhából"},
    {u"lakás", u"lakásból"},
    {u"stúdió", u"stúdióból"},
    {u"ebédlő", u"ebédlőből"},
    {u"fiók", u"fiókból"},
    {u"nappali", u"nappaliból"},
    {u"park", u"parkból"},
    {u"sarok", u"sarokból"},
    {u"éjjeliszekrény", u"éjjeliszekrényből"},
    {u"hűtőszekrény", u"hűtőszekrényből"},
    {u"Győr", u"Győrből"},
    {u"Debrecen", u"Debrecenből"},
    {u"Spanyolország", u"Spanyolországból"},
    {u"Párizs", u"Párizsból"},
    {u"Prága", u"Prágából"},
    {u"Kairó", u"Kairóból"},
    {u"Lengyelország", u"Lengyelországból"},
    {u"hegy", u"hegyről"},
    {u"tér", u"térről"},
    {u"Magyarország", u"Magyarországról"},
    {u"Budapest", u"Budapestről"},
    {u"Buda", u"Budáról"},
    {u"híd", u"hídról"},
    {u"Szeged", u"Szegedről"},
    {u"egyetem", u"egyetemről"},
    {u"posta", u"postáról"},
    {u"földszint", u"földszintről"},
    {u"magyaróra", u"magyaróráról"},
    {u"Margitsziget", u"Margitszigetről"},
    {u"pályaudvar", u"pályaudvarról"},
    {u"repülőtér", u"repülőtérről"},
    {u"emelet", u"emeletről"},
    {u"erkély", u"erkélyről"},
    {u"menza", u"menzáról"},
    {u"Pest", u"Pestről"},
    {u"Miskolc", u"Miskolcról"},
};
// The count alone does not protect the border between the exercises: a row added before index 52
// would shift hegy, the first -ról/-ről word, out of the place where 3b starts.
static_assert(std::size(PlaceItems) == PlaceItemCount);

} // namespace

// Answers are stems here, unlike in the other two tables, so they are not ready to be judged until
// the suffix has been added.
ItemTables BuildNounTables()
{
    ItemTables tables;
    tables.words = textList(NounWordList);
    // Starts as a copy so that unchanged nouns need no entry; the loop below then overwrites
    // single stems while words keeps the form shown to the learner.
    tables.answers = tables.words;
    for (const StemChange& change : NounStemChanges)
        tables.answers[change.index] = QString::fromUtf16(change.stem);
    return tables;
}

ItemTables BuildAdjectiveTables()
{
    return tablesOf(AdjectiveItems);
}

// Returns the words of 3a and 3b together. The caller must pick the range: 0-51 for one exercise,
// 52-70 for the other.
ItemTables BuildPlaceTables()
{
    return tablesOf(PlaceItems);
}
