/*
 * Gives service parameters the serialisers that need a base's tables: an article number, a number
 * whose table depends on a genre, or a whole record. Writing a number turns it into the table's
 * ident and reading turns it back, while a record goes through its stored table. The serialisers
 * also describe themselves by table names, resolved through the formatter's context when read
 * back. The declaration functions look first in a mutex-guarded set of declarations already
 * checked, else check the parameter, then put the serialiser off on the proxy or declare it
 * directly. A genre serialiser read back needs LierParametres before it can make containers.
 */
#include "services/SerialisateursArticles.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/RessourcesFlux.h"
#include "core/objets/ContexteSerialisation.h"
#include "core/ordres/InterfaceService.h"
#include "store/NetXi.h"
#include "tables/XiCS.h"

namespace qv {

// The values passed to Texte follow the order of the placeholders, so a message and its call must
// change together. Genre 5 with 4 tables gives "Genre d'article 5 invalide : 4 genres déclarés".
QV_RESOURCESTRING(SGenreArticleSansTable, u"Genre d'article %d invalide : %d genres déclarés")
QV_RESOURCESTRING(STableStockeeInconnue, u"Table stockée \"%s\" inconnue")
QV_RESOURCESTRING(STranstypageTableStockee, u"Transtypage de classe incorrect : \"%s\" n'est pas une table stockée")
QV_RESOURCESTRING(SMethodeADeclarerInconnue, u"Méthode %s inconnue du service %s")
QV_RESOURCESTRING(SParametreADeclarerInconnu, u"Paramètre %s inconnu dans la méthode %s")
QV_RESOURCESTRING(SParametreADeclarerIncompatible, u"Le paramètre %s de la méthode %s ne peut pas recevoir le sérialiseur %s")
QV_RESOURCESTRING(STableSansFormeStockee, u"La table %s n'a pas de forme stockée")

QV_DEFINIR_CLASSE(TSerialisateurParametreCardinal, TSerialisateurParametre)
QV_DEFINIR_CLASSE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)
QV_DEFINIR_CLASSE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal)
QV_DEFINIR_CLASSE(TSerialisateurArticle, TSerialisateurParametreRaw)

namespace {

// Nil until DefinirNomDonneeSansForme sets it. Being local to the function, it is ready even when
// it is first used during static initialisation.
TNomDonneeSansForme& NomDonneeSansForme() {
  static TNomDonneeSansForme LNomDonnee = nullptr;
  return LNomDonnee;
}

// The stored table of that name in the formatter's context.
TNetXi* NetXiDuContexte(IFormatter* AFormatter, const String& ANom) {
  const TRef<IContexteSerialisation> Contexte = Supports<IContexteSerialisation>(AFormatter->GetContexte());
  const TRef<IInterface> Objet = Contexte ? Contexte->GetObjet(ANom) : TRef<IInterface>();
  // A formatter whose context does not offer IContexteSerialisation ends here too, with the same
  // message as a name the context does not know.
  if (!Objet) throw EReadError(Texte(STableStockeeInconnue, {ANom}));
  auto* NetXi = dynamic_cast<TNetXi*>(Objet.get());
  if (!NetXi) throw EInvalidCast(Texte(STranstypageTableStockee, {ANom}));
  return NetXi;
}

// Reads a stored table's name and gives that table of the context.
TNetXi* LireNetXiNomme(IFormatter* AFormatter) {
  String Nom;
  AFormatter->LireChaine(Nom);
  return NetXiDuContexte(AFormatter, Nom);
}

// Without a table the number itself travels. LireNumero makes the same choice, so both sides must
// agree on whether there is a table: otherwise an ident would be taken for a record number, or the
// reverse.
void EcrireIdent(IFormatter* AFormatter, TXiClientServeur_* ATable, Cardinal ANumero) {
  AFormatter->EcrireCardinal(ATable ? ATable->IdentDeNumeroExistant(ANumero) : ANumero);
}

// The size of the table's record in the original 32-bit build.
Integer TailleEnregistrement32(TXiClientServeur_* ATable) {
  if (!ATable) return 0;
  const TInfoType* Info = ATable->Descripteur().FInfoType;
  // A record without a type descriptor has no stored size, so its size in memory is used instead.
  return Info ? Info->FTailleStockee : static_cast<Integer>(ATable->Descripteur().FTaille);
}

Cardinal LireNumero(IFormatter* AFormatter, TXiClientServeur_* ATable) {
  Cardinal Ident = 0;
  AFormatter->LireCardinal(Ident);
  return ATable ? ATable->NumeroDeIdentExistant(Ident) : Ident;
}

}  // namespace

// The setting is shared by the whole program, and a later call replaces the earlier function.
void DefinirNomDonneeSansForme(TNomDonneeSansForme ANomDonnee) { NomDonneeSansForme() = ANomDonnee; }

String NomDonneeTable(TXiClientServeur_* ATable) {
  if (!ATable) return {};
  // The persistence comes first and its answer is final, even an empty one: the function set by
  // DefinirNomDonneeSansForme is asked only for a table without persistence.
  if (const TRef<IPersistanceXi> Persistance = ATable->GetPersistance()) return Persistance->NomDonnee();
  return NomDonneeSansForme() ? NomDonneeSansForme()(*ATable) : String();
}

// ---------------------------------------------------------------------------------------------
// TSerialisateurParametreCardinal

TSerialisateurParametreCardinal::TSerialisateurParametreCardinal(bool ALiberationAutomatique)
    : TSerialisateurParametre(ALiberationAutomatique, InfoTypeDe(static_cast<Cardinal*>(nullptr))) {}

// The container's type matters: the derived classes cast the container they are given to
// TConteneurParametreCardinal without a check. An override has to return that class or one derived
// from it.
TConteneurParametre* TSerialisateurParametreCardinal::CreerConteneur(TGestionnaireConteneurs&, const String& ANom) {
  return new TConteneurParametreCardinal(ANom, this);
}

// memmove allows the two addresses to overlap or be the same. The release flag is ignored here and
// in Vider, since a plain number owns nothing.
void TSerialisateurParametreCardinal::Copier(const void* ASource, void* ADestination, bool) {
  std::memmove(ADestination, ASource, sizeof(Cardinal));
}

void TSerialisateurParametreCardinal::Vider(void* AAdresse, bool) { std::memset(AAdresse, 0, sizeof(Cardinal)); }

void TSerialisateurParametreCardinal::ConstruireValeur(void* AAdresse) { std::memset(AAdresse, 0, sizeof(Cardinal)); }

// ---------------------------------------------------------------------------------------------
// TSerialisateurNumeroArticle

TSerialisateurNumeroArticle::TSerialisateurNumeroArticle(bool ALiberationAutomatique, TXiClientServeur_* ATable)
    : TSerialisateurParametreCardinal(ALiberationAutomatique), FTable(ATable) {}

void TSerialisateurNumeroArticle::EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  EcrireIdent(AFormatter, FTable, static_cast<TConteneurParametreCardinal*>(AConteneur)->Valeur());
}

void TSerialisateurNumeroArticle::LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  static_cast<TConteneurParametreCardinal*>(AConteneur)->Valeur() = LireNumero(AFormatter, FTable);
}

// The inherited part comes first, then the table's name. Deserialiser reads in that same order, so
// the two methods must change together.
void TSerialisateurNumeroArticle::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreCardinal::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(NomDonneeTable(FTable));
}

void TSerialisateurNumeroArticle::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreCardinal::Deserialiser(AFormatter, AFormat);
  // The table given to the constructor is replaced by the one the context knows under the name
  // read. If the lookup raises, FTable keeps its former value.
  FTable = LireNetXiNomme(AFormatter)->GetTable();
}

void TSerialisateurNumeroArticle::ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  EcrireElementTrace(AFormatter, u"NomTable", [&] { AFormatter->EcrireChaine(NomDonneeTable(FTable)); });
}

// ---------------------------------------------------------------------------------------------
// TSerialisateurNumeroEtGenreArticle

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle(bool ALiberationAutomatique,
                                                                       TInfoParametreServiceInvocable* AParametreGenre,
                                                                       std::vector<TXiClientServeur_*> ATables)
    : TSerialisateurParametreCardinal(ALiberationAutomatique),
      FParametreGenre(AParametreGenre),
      FNomCompletParametreGenre(AParametreGenre ? AParametreGenre->FNomComplet : String()),
      FTables(std::move(ATables)) {}

TConteneurParametre* TSerialisateurNumeroEtGenreArticle::CreerConteneur(TGestionnaireConteneurs& AGestionnaire,
                                                                        const String& ANom) {
  // The genre parameter is nil after Deserialiser until LierParametres finds it, or when the name
  // given to the factory matched no parameter. The full name is kept apart from the pointer, so
  // the message can still name it after a reading.
  if (!FParametreGenre) throw Exception(Texte(SParametreADeclarerInconnu, {FNomCompletParametreGenre, ANom}));
  // The genre's container comes from the call's manager instead of being made here, so that this
  // container and the genre parameter refer to the same one.
  return new TConteneurNumeroEtGenreArticle(ANom, this, AGestionnaire.GetOrCreate(FParametreGenre));
}

void TSerialisateurNumeroEtGenreArticle::AvantEcriture(void* ACadre, Word, TConteneurParametre* AConteneur) {
  // The genre's own container is filled only while the genre parameter itself is written.
  TConteneurParametre* Genre = static_cast<TConteneurNumeroEtGenreArticle*>(AConteneur)->FConteneurGenreArticle;
  // Without a frame there is nothing to copy from and the genre's container is left as it stands.
  // EcrireValeur then uses whatever genre it already holds.
  if (ACadre) FParametreGenre->Copier(FParametreGenre->AdresseValeur(ACadre), Genre->FAdresseValeur, false);
}

TXiClientServeur_* TSerialisateurNumeroEtGenreArticle::TableDuGenre(Byte AGenre) const {
  // The genre is the index in FTables. With 3 tables, genres 0 to 2 pass and genre 3 raises. A
  // genre that passes may still give nil, which means that its numbers travel unchanged.
  if (AGenre >= FTables.size())
    throw Exception(Texte(SGenreArticleSansTable, {static_cast<Integer>(AGenre), static_cast<Integer>(FTables.size())}));
  return FTables[AGenre];
}

void TSerialisateurNumeroEtGenreArticle::EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  auto* Conteneur = static_cast<TConteneurNumeroEtGenreArticle*>(AConteneur);
  const Byte Genre = Conteneur->ValeurGenre();
  TXiClientServeur_* Table = TableDuGenre(Genre);
  const Cardinal Numero = Conteneur->Valeur();
  // The table and the ident are both found before the first byte is written, so an invalid genre
  // or a missing article raises without leaving half a value in the stream. Suppose genre 2 has a
  // table where record 57 has ident 1040: the bytes are 02, then 10 04 00 00.
  const Cardinal Ident = Table ? Table->IdentDeNumeroExistant(Numero) : Numero;
  AFormatter->EcrireByte(Genre);
  AFormatter->EcrireCardinal(Ident);
}

void TSerialisateurNumeroEtGenreArticle::LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  Byte Genre = 0;
  AFormatter->LireByte(Genre);
  // The genre comes from the stream and not from the genre parameter's container, which may not
  // have been read yet. It only chooses the table here and is not stored in that container.
  TXiClientServeur_* Table = TableDuGenre(Genre);
  static_cast<TConteneurParametreCardinal*>(AConteneur)->Valeur() = LireNumero(AFormatter, Table);
}

void TSerialisateurNumeroEtGenreArticle::LierParametres(const TInfosParametresParNomComplet& ADictionnaire) {
  // A name that is not in the dictionary is not reported here: with a nil result, CreerConteneur
  // raises when the parameter is first used.
  FParametreGenre = ADictionnaire.Chercher(FNomCompletParametreGenre);
}

void TSerialisateurNumeroEtGenreArticle::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreCardinal::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(FNomCompletParametreGenre);
  // The count precedes the names because Deserialiser needs it to know where the list ends. Genres
  // without a table are written as well, since a skipped one would shift the genres after it.
  AFormatter->EcrireLongInt(static_cast<LongInt>(FTables.size()));
  for (TXiClientServeur_* Table : FTables) AFormatter->EcrireChaine(NomDonneeTable(Table));
}

void TSerialisateurNumeroEtGenreArticle::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreCardinal::Deserialiser(AFormatter, AFormat);
  AFormatter->LireChaine(FNomCompletParametreGenre);
  // The old pointer belongs to the descriptions known before this reading and may not match the
  // name just read, so it is dropped at once.
  FParametreGenre = nullptr;
  LongInt Nombre = 0;
  AFormatter->LireLongInt(Nombre);
  // The count comes from the stream, so it has to be checked before the reserve below: cast to
  // size_t, a negative number would ask for an enormous block.
  VerifierNombreLisible(AFormatter, Nombre, sizeof(LongInt));  // each name takes its length at least
  std::vector<TXiClientServeur_*> Tables;
  Tables.reserve(static_cast<size_t>(Nombre));
  for (LongInt I = 0; I < Nombre; ++I) {
    String Nom;
    AFormatter->LireChaine(Nom);
    // An empty name still takes a place in the list, because the position is the genre. The names
    // "Villes", "" and "Photos" give a table to genres 0 and 2 and nil to genre 1.
    Tables.push_back(Nom.empty() ? nullptr : NetXiDuContexte(AFormatter, Nom)->GetTable());
  }
  // FTables changes only once every name has been resolved; an unknown name raises before this and
  // leaves the former list in place.
  FTables = std::move(Tables);
}

void TSerialisateurNumeroEtGenreArticle::ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  // The trace shows the parameter's short name when it is bound, and the full name while it is
  // not.
  EcrireElementTrace(AFormatter, u"InfoParametreGenre",
                     [&] { AFormatter->EcrireChaine(FParametreGenre ? FParametreGenre->FNom : FNomCompletParametreGenre); });
  EcrireElementTrace(AFormatter, u"Tables", [&] {
    for (TXiClientServeur_* Table : FTables)
      EcrireElementTrace(AFormatter, u"Table", [&] { AFormatter->EcrireChaine(Table ? NomDonneeTable(Table) : String(u"NIL")); });
  });
}

// ---------------------------------------------------------------------------------------------
// TSerialisateurArticle

TSerialisateurArticle::TSerialisateurArticle(bool ALiberationAutomatique, TXiClientServeur_* ATable)
    : TSerialisateurParametreRaw(ALiberationAutomatique, TailleEnregistrement32(ATable),
                                 ATable ? ATable->Descripteur().FInfoType : nullptr),
      FTable(ATable) {}

Integer TSerialisateurArticle::Taille() {
  // This build's record size, which may differ from the 32-bit one handed to the raw base by the
  // constructor. Buffers in memory must follow this one, as FCopier and FReinitialiser work on the
  // record as this build lays it out.
  return FTable ? static_cast<Integer>(FTable->Descripteur().FTaille) : TSerialisateurParametreRaw::Taille();
}

TNetXi* TSerialisateurArticle::NetXi() {
  // Once found, the stored table is kept, and a Deserialiser call sets it directly. A table
  // without persistence, or whose persistence is not a TNetXi, raises at every call, since only a
  // success is kept.
  if (FNetXi) return FNetXi;
  if (FTable) FNetXi = dynamic_cast<TNetXi*>(FTable->GetPersistance().get());
  if (!FNetXi) throw Exception(Texte(STableSansFormeStockee, {FTable ? FTable->ClasseObjet().NomClasse() : String()}));
  return FNetXi;
}

void TSerialisateurArticle::Copier(const void* ASource, void* ADestination, bool) {
  if (!FTable) LeverSansInfoType();
  // A record copied onto itself is skipped, so the table's routine never gets the same address as
  // source and destination.
  if (ASource != ADestination) FTable->Descripteur().FCopier(ASource, ADestination);
}

void TSerialisateurArticle::Vider(void* AAdresse, bool) {
  if (!FTable) LeverSansInfoType();
  FTable->Descripteur().FReinitialiser(AAdresse);
}

// Calls TSerialisateurParametre by name and so passes over the direct base,
// TSerialisateurParametreRaw. DetruireValeur does the same, so that a value is built and destroyed
// by the same level of the hierarchy.
void TSerialisateurArticle::ConstruireValeur(void* AAdresse) { TSerialisateurParametre::ConstruireValeur(AAdresse); }

void TSerialisateurArticle::DetruireValeur(void* AAdresse) { TSerialisateurParametre::DetruireValeur(AAdresse); }

void TSerialisateurArticle::EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  NetXi()->EcrireEnregistrementVers(AConteneur, AFormatter);
}

void TSerialisateurArticle::LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool) {
  NetXi()->LireEnregistrementDepuis(AConteneur, AFormatter);
}

void TSerialisateurArticle::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreRaw::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireChaine(NomDonneeTable(FTable));
}

void TSerialisateurArticle::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreRaw::Deserialiser(AFormatter, AFormat);
  // Both fields are set from the same stored table, so a table found earlier by NetXi() cannot
  // remain beside a new FTable.
  FNetXi = LireNetXiNomme(AFormatter);
  FTable = FNetXi->GetTable();
}

void TSerialisateurArticle::ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametreRaw::ElementsTrace(AFormatter, AFormat);
  EcrireElementTrace(AFormatter, u"NomNetTable", [&] { AFormatter->EcrireChaine(NomDonneeTable(FTable)); });
}

// ---------------------------------------------------------------------------------------------
// Declarations

namespace {

// The parameter that a declaration names, among the descriptions it is checked against (those of
// the method, or those every proxy of its interface builds while the proxy's own are not built).
struct TParametreTrouve {
  // Returned with the parameter so that a genre parameter is looked up in the same descriptions.
  TListeInfoParametresServiceInvocable* Parametres;
  TInfoParametreServiceInvocable* Parametre;
};

TParametreTrouve ChercherParametreADeclarer(TProxyGeneriqueServiceInvocable* AProxy, const String& ANomMethode,
                                            const String& ANomParametre) {
  TListeInfoParametresServiceInvocable* Parametres = AProxy->ParametresADeclarer(ANomMethode);
  if (!Parametres) throw Exception(Texte(SMethodeADeclarerInconnue, {ANomMethode, AProxy->GetGuidService().VersChaine()}));
  TInfoParametreServiceInvocable* Parametre = Parametres->ChercherParametre(ANomParametre);
  // A parameter without a serialiser is refused like an unknown one: the checks that follow
  // compare the new serialiser with the one already there.
  if (!Parametre || !Parametre->Serialisateur())
    throw Exception(Texte(SParametreADeclarerInconnu, {ANomParametre, ANomMethode}));
  return {Parametres, Parametre};
}

// The new serialiser must handle values of the type the parameter's slot holds.
void VerifierRemplacement(const TInfoParametreServiceInvocable* AParametre, const String& ANomMethode,
                          const TInfoType* ATypeAttendu, const TClasse& AClasse) {
  auto* Ancien = dynamic_cast<TSerialisateurParametre*>(AParametre->Serialisateur());
  // Types are compared by the address of their descriptor. The last test is needed because two nil
  // types would compare equal: a table without a record type would otherwise be accepted for a
  // parameter that has no type either.
  if (!Ancien || Ancien->InfoType() != ATypeAttendu || !ATypeAttendu)
    throw Exception(Texte(SParametreADeclarerIncompatible, {AParametre->FNomComplet, ANomMethode, AClasse.NomClasse()}));
}

// A base's service list is made again at each emptying of its tables, and its services declare
// the same parameters again on new proxies. A declaration that passed its checks on the
// descriptions every proxy of its interface builds (its method not built on the proxy) passes
// them again on any proxy of the interface whose method is not built either: it is kept, and
// such a later declaration is put off on the proxy without the checks. An article's checks
// depend on the table's record type too, the genre's on the genre parameter's name. Kept for the
// program's life (never freed): a proxy keeps the parameter's name by address.
enum class TGenreDeclaration : Byte { Numero, NumeroEtGenre, Article };

// The names must not change once the declaration is kept, since the map's key views them: a
// changed name would no longer match the hash under which it was filed.
struct TDeclarationVerifiee {
  TGenreDeclaration Genre;
  const TInfoType* TypeArticle;  // an article's: the record type checked; nil otherwise
  Integer Position;              // of the method (PositionMethode's)
  String Methode;
  String Parametre;
  String ParametreGenre;  // a number with a genre's: the genre parameter (dotted); empty otherwise
};

// The same names: their units compared as bytes (the traits' comparison goes unit by unit).
bool MemesUnites(StringView A, StringView B) {
  // The test for empty names keeps a default view, whose data pointer is null, away from memcmp,
  // which requires valid pointers even for a length of zero.
  return A.size() == B.size() && (A.empty() || std::memcmp(A.data(), B.data(), A.size() * sizeof(char16_t)) == 0);
}

// What a declaration is found by: its interface, its kind and its names (those of the kept
// declaration, or those of the one asked for), the record type of an article's.
struct TCleDeclaration {
  const TInfosInterfaceService* Interface;
  TGenreDeclaration Genre;
  const TInfoType* TypeArticle;
  StringView Methode;
  StringView Parametre;
  StringView ParametreGenre;
  bool operator==(const TCleDeclaration& B) const {
    return Interface == B.Interface && Genre == B.Genre && TypeArticle == B.TypeArticle && MemesUnites(Methode, B.Methode) &&
           MemesUnites(Parametre, B.Parametre) && MemesUnites(ParametreGenre, B.ParametreGenre);
  }
};

// A list's lookups hash a few thousand short names: their lengths and a few of their units tell
// most of them apart (names that share them are told apart by the comparison).
struct THachageCleDeclaration {
  // Packs four values of 16 bits: the length, the last unit, the middle one and the one at three
  // quarters. For "AVille" these are 6, 'e', 'l' (index 3) and 'l' (index 4). For a name that is
  // not empty the indexes stay below its length, down to a single unit.
  static std::uint64_t Unites(StringView ANom) {
    if (ANom.empty()) return 0;
    return (static_cast<std::uint64_t>(ANom.size()) << 48) ^ (static_cast<std::uint64_t>(ANom.back()) << 32) ^
           (static_cast<std::uint64_t>(ANom[ANom.size() / 2]) << 16) ^ static_cast<std::uint64_t>(ANom[ANom.size() * 3 / 4]);
  }
  size_t operator()(const TCleDeclaration& ACle) const noexcept {
    // The genre parameter's name is left out of the hash. Two declarations that differ only by it
    // fall in the same bucket and are separated by operator==, so equal keys still have equal
    // hashes.
    std::uint64_t H = reinterpret_cast<std::uintptr_t>(ACle.Interface) ^ (reinterpret_cast<std::uintptr_t>(ACle.TypeArticle) << 7) ^
                      static_cast<std::uint64_t>(ACle.Genre);
    H = (H ^ Unites(ACle.Methode)) * 0x9E3779B97F4A7C15ull;
    H = (H ^ Unites(ACle.Parametre)) * 0x9E3779B97F4A7C15ull;
    // Brings the high bits down into the low ones, which a multiplication mixes least and which a
    // table may use to choose a bucket.
    return static_cast<size_t>(H ^ (H >> 29));
  }
};

// Each key views the names of its own declaration.
using TDeclarationsVerifiees =
    std::unordered_map<TCleDeclaration, std::unique_ptr<TDeclarationVerifiee>, THachageCleDeclaration>;

std::mutex& VerrouDeclarationsVerifiees() {
  static std::mutex LVerrou;
  return LVerrou;
}
TDeclarationsVerifiees& DeclarationsVerifiees() {
  // Allocated and never deleted, so the pointers handed out remain usable while the program's
  // other static objects are being destroyed.
  static auto* LDeclarations = new TDeclarationsVerifiees();
  return *LDeclarations;
}

// The declaration kept for AAuto's interface, when its method is not built on AAuto (then
// DiffererSerialisateur puts it off: its position is one of the interface's, and every proxy of
// the interface has as many methods); nil otherwise (the declaration is then checked).
const TDeclarationVerifiee* DeclarationVerifiee(TProxyAutoServiceInvocable* AAuto, TGenreDeclaration AGenre,
                                                const String& ANomMethode, const String& ANomParametre,
                                                const String* ANomParametreGenre, const TInfoType* ATypeArticle) {
  if (!AAuto) return nullptr;
  // This key views the caller's strings, which is enough for a lookup; a key that stays in the map
  // must view the kept declaration's strings, as in GarderDeclarationVerifiee.
  const TCleDeclaration Cle{AAuto->InfosService(), AGenre,       ATypeArticle, ANomMethode, ANomParametre,
                            ANomParametreGenre ? StringView(*ANomParametreGenre) : StringView()};
  const TDeclarationVerifiee* Trouvee = nullptr;
  {
    const std::lock_guard<std::mutex> Verrou(VerrouDeclarationsVerifiees());
    const auto P = DeclarationsVerifiees().find(Cle);
    if (P == DeclarationsVerifiees().end()) return nullptr;
    // The pointer stays good after the lock is released: entries are not removed, and when the map
    // grows it moves its buckets, not the declarations they point to.
    Trouvee = P->second.get();
  }
  return !AAuto->MethodeConstruite(Trouvee->Position) ? Trouvee : nullptr;
}

// Keeps a declaration that has just passed its checks on AAuto, when they were made on the
// descriptions every proxy of its interface builds (its method still not built); answers the
// one kept (a declaration kept meanwhile by another thread is the one answered), nil when none.
const TDeclarationVerifiee* GarderDeclarationVerifiee(TProxyAutoServiceInvocable* AAuto, TGenreDeclaration AGenre,
                                                      const String& ANomMethode, const String& ANomParametre,
                                                      const String* ANomParametreGenre, const TInfoType* ATypeArticle) {
  if (!AAuto) return nullptr;
  const Integer Position = AAuto->PositionMethode(ANomMethode);
  // Once a method is built, its descriptions belong to this proxy and may already hold serialisers
  // declared on it. A check made on them proves nothing for another proxy, so it is not kept.
  if (Position < 0 || AAuto->MethodeConstruite(Position)) return nullptr;
  auto Nouvelle = std::make_unique<TDeclarationVerifiee>();
  Nouvelle->Genre = AGenre;
  Nouvelle->TypeArticle = ATypeArticle;
  Nouvelle->Position = Position;
  Nouvelle->Methode = ANomMethode;
  Nouvelle->Parametre = ANomParametre;
  if (ANomParametreGenre) Nouvelle->ParametreGenre = *ANomParametreGenre;
  // Made after the names are copied, and over the copies. Moving the unique_ptr into the map below
  // leaves the declaration at its address, so these views remain valid.
  const TCleDeclaration Cle{AAuto->InfosService(), AGenre,           ATypeArticle, Nouvelle->Methode, Nouvelle->Parametre,
                            Nouvelle->ParametreGenre};
  const std::lock_guard<std::mutex> Verrou(VerrouDeclarationsVerifiees());
  // If another thread filed the same key first, try_emplace leaves Nouvelle alone. It is freed on
  // return, and the entry already there is answered.
  return DeclarationsVerifiees().try_emplace(Cle, std::move(Nouvelle)).first->second.get();
}

// The genre parameter is the one of the descriptions the serialiser is given to.
TProxyGeneriqueServiceInvocable::TFabriqueSerialisateur FabriqueNumeroEtGenreArticle(std::vector<TXiClientServeur_*> ATables,
                                                                                     String ANomParametreGenre) {
  // The factory owns its tables and its genre name, and gives each serialiser a copy of the list,
  // so it can be run after the declaring call has returned, and more than once.
  return [Tables = std::move(ATables), Genre = std::move(ANomParametreGenre)](TListeInfoParametresServiceInvocable& AParametres) {
    return TRef<ISerialisateurParametre>(
        Construire<TSerialisateurNumeroEtGenreArticle>(true, AParametres.ChercherParametre(Genre), Tables));
  };
}

// The same over a genre parameter's name kept for the program's life.
TProxyGeneriqueServiceInvocable::TFabriqueSerialisateur FabriqueNumeroEtGenreArticle(std::vector<TXiClientServeur_*> ATables,
                                                                                     const String* ANomParametreGenre) {
  // Only the address of the name is captured. It must be the ParametreGenre of a kept declaration:
  // the address of a caller's string could be dead by the time the proxy runs the factory.
  return [Tables = std::move(ATables), ANomParametreGenre](TListeInfoParametresServiceInvocable& AParametres) {
    return TRef<ISerialisateurParametre>(
        Construire<TSerialisateurNumeroEtGenreArticle>(true, AParametres.ChercherParametre(*ANomParametreGenre), Tables));
  };
}

}  // namespace

void DeclarerParametreNumeroArticle(TProxyGeneriqueServiceInvocable* AProxy, const String& ANomMethode,
                                    const String& ANomParametre, TXiClientServeur_* ATable) {
  TProxyAutoServiceInvocable* Auto = ProxyAuto(AProxy);
  // A declaration found here implies that Auto is not nil, as DeclarationVerifiee answers nil
  // without a proxy. If the proxy does not accept the put-off, the full checks below are made.
  if (const TDeclarationVerifiee* D =
          DeclarationVerifiee(Auto, TGenreDeclaration::Numero, ANomMethode, ANomParametre, nullptr, nullptr);
      D && Auto->DiffererSerialisateur(D->Position, D->Parametre, FabriqueNumeroArticle(ATable)))
    return;
  const TParametreTrouve Trouve = ChercherParametreADeclarer(AProxy, ANomMethode, ANomParametre);
  VerifierRemplacement(Trouve.Parametre, ANomMethode, InfoTypeDe(static_cast<Cardinal*>(nullptr)),
                       TSerialisateurNumeroArticle::Classe());
  // The name passed on is D->Parametre and not ANomParametre, because the proxy keeps its address
  // and the caller's string may not last.
  if (const TDeclarationVerifiee* D =
          GarderDeclarationVerifiee(Auto, TGenreDeclaration::Numero, ANomMethode, ANomParametre, nullptr, nullptr);
      D && Auto->DiffererSerialisateur(D->Position, D->Parametre, FabriqueNumeroArticle(ATable)))
    return;
  // Reached by a proxy that ProxyAuto refuses, by a method already built, or when the put-off was
  // not accepted. The checks have been passed by then.
  AProxy->DeclarerSerialisateur(ANomMethode, ANomParametre, FabriqueNumeroArticle(ATable));
}

TProxyGeneriqueServiceInvocable::TFabriqueSerialisateur FabriqueNumeroArticle(TXiClientServeur_* ATable) {
  // The factory holds a plain pointer and may run long after the declaration, when the proxy
  // builds the method. The table must therefore outlive the proxy's use of it.
  return [ATable](TListeInfoParametresServiceInvocable&) {
    return TRef<ISerialisateurParametre>(Construire<TSerialisateurNumeroArticle>(true, ATable));
  };
}

TProxyGeneriqueServiceInvocable::TFabriqueSerialisateur FabriqueArticle(TXiClientServeur_* ATable) {
  // Here the table is read as soon as the factory runs, since the serialiser's constructor takes
  // the record's size and type from its descriptor.
  return [ATable](TListeInfoParametresServiceInvocable&) {
    return TRef<ISerialisateurParametre>(Construire<TSerialisateurArticle>(true, ATable));
  };
}

TProxyAutoServiceInvocable* ProxyAuto(TProxyGeneriqueServiceInvocable* AProxy) {
  // The exact type is required, so a derived proxy gives nil where a dynamic_cast would accept it.
  // The null test comes first because typeid on a null pointer's target throws.
  if (!AProxy || typeid(*AProxy) != typeid(TProxyAutoServiceInvocable)) return nullptr;
  auto* Auto = static_cast<TProxyAutoServiceInvocable*>(AProxy);
  // The interface's description is part of the key of the kept declarations; without it,
  // declarations of unrelated interfaces would share entries.
  return Auto->InfosService() ? Auto : nullptr;
}

void DeclarerParametreNumeroEtGenreArticle(TProxyGeneriqueServiceInvocable* AProxy, const String& ANomMethode,
                                           const String& ANomParametre, std::vector<TXiClientServeur_*> ATables,
                                           const String& ANomParametreGenre) {
  TProxyAutoServiceInvocable* Auto = ProxyAuto(AProxy);
  if (const TDeclarationVerifiee* D = DeclarationVerifiee(Auto, TGenreDeclaration::NumeroEtGenre, ANomMethode,
                                                          ANomParametre, &ANomParametreGenre, nullptr)) {
    if (Auto->DiffererSerialisateur(D->Position, D->Parametre, FabriqueNumeroEtGenreArticle(std::move(ATables), &D->ParametreGenre)))
      return;
  }
  const TParametreTrouve Trouve = ChercherParametreADeclarer(AProxy, ANomMethode, ANomParametre);
  // Looked up in the list where the article number was found. A genre stored on two bytes is
  // refused below, because ValeurGenre reads a single byte and the written form has room for only
  // one.
  TInfoParametreServiceInvocable* Genre = Trouve.Parametres->ChercherParametre(ANomParametreGenre);
  // The genre is read as the first byte of its value: an enumeration of one byte.
  if (!Genre || !Genre->Serialisateur() || Genre->Serialisateur()->Taille() != 1)
    throw Exception(Texte(SParametreADeclarerIncompatible,
                          {ANomParametreGenre, ANomMethode, TSerialisateurNumeroEtGenreArticle::Classe().NomClasse()}));
  VerifierRemplacement(Trouve.Parametre, ANomMethode, InfoTypeDe(static_cast<Cardinal*>(nullptr)),
                       TSerialisateurNumeroEtGenreArticle::Classe());
  if (const TDeclarationVerifiee* D = GarderDeclarationVerifiee(Auto, TGenreDeclaration::NumeroEtGenre, ANomMethode,
                                                                ANomParametre, &ANomParametreGenre, nullptr)) {
    if (Auto->DiffererSerialisateur(D->Position, D->Parametre, FabriqueNumeroEtGenreArticle(std::move(ATables), &D->ParametreGenre)))
      return;
  }
  AProxy->DeclarerSerialisateur(ANomMethode, ANomParametre, FabriqueNumeroEtGenreArticle(std::move(ATables), ANomParametreGenre));
}

void DeclarerSerialisateurArticle(TProxyGeneriqueServiceInvocable* AProxy, const String& ANomMethode,
                                  const String& ANomParametre, TXiClientServeur_* ATable) {
  TProxyAutoServiceInvocable* Auto = ProxyAuto(AProxy);
  const TInfoType* Type = ATable ? ATable->Descripteur().FInfoType : nullptr;
  // Without a record type the lookup is skipped, and VerifierRemplacement then raises. With one,
  // two tables that share a record type share the kept declaration, while each factory still
  // captures its own table.
  if (const TDeclarationVerifiee* D = Type ? DeclarationVerifiee(Auto, TGenreDeclaration::Article, ANomMethode, ANomParametre, nullptr, Type)
                                           : nullptr;
      D && Auto->DiffererSerialisateur(D->Position, D->Parametre, FabriqueArticle(ATable)))
    return;
  const TParametreTrouve Trouve = ChercherParametreADeclarer(AProxy, ANomMethode, ANomParametre);
  VerifierRemplacement(Trouve.Parametre, ANomMethode, Type, TSerialisateurArticle::Classe());
  if (const TDeclarationVerifiee* D =
          GarderDeclarationVerifiee(Auto, TGenreDeclaration::Article, ANomMethode, ANomParametre, nullptr, Type);
      D && Auto->DiffererSerialisateur(D->Position, D->Parametre, FabriqueArticle(ATable)))
    return;
  AProxy->DeclarerSerialisateur(ANomMethode, ANomParametre, FabriqueArticle(ATable));
}

}  // namespace qv
