/*
 * Keeps links between tables of articles consistent. A table declares that a field of its records
 * holds the number or ident of an article in another table, possibly chosen by a genre field; it
 * owns that reference object, and the destination keeps a plain pointer back to it. Creation and
 * modification run the references' checks before the record goes to the persistence or to memory,
 * while deletion follows the back pointers and refuses an article still referenced. Reverse
 * searches go through an index on the referencing field, with a scratch record as key. Idents come
 * from a counter saved with the table's state, and a vector from ident to number speeds up their
 * look-up.
 */
#include "tables/XiCS.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/base/Chaines.h"
#include "core/config/OptionsLibrairies.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionReferencementInvalide)
QV_DEFINIR_EXCEPTION(EExceptionReferencementArticleSurSuppression)
QV_DEFINIR_EXCEPTION(EExceptionModificationIdent)
QV_DEFINIR_EXCEPTION(EExceptionModificationImpossible)
QV_DEFINIR_EXCEPTION(EExceptionCreationImpossible)

QV_RESOURCESTRING(SErreurReferencement, u"Erreur de référencement")
QV_RESOURCESTRING(SCreationArticleImpossible, u"Erreur : création de l'article impossible")
QV_RESOURCESTRING(SModificationChampProtege, u"Tentative de modification d'un champ protégé")
QV_RESOURCESTRING(SSuppressionArticleReference, u"Tentative de suppression d'un article référencé")
QV_RESOURCESTRING(SReferenceChampInvalide, u"Reference champ invalide : ")
QV_RESOURCESTRING(SReferencementNonDeclare, u"Referencement non declare sur champ : ")
QV_RESOURCESTRING(STableDuGenre, u"Table du genre ")

namespace {

// A null table gives NIL, which a simple reference shows once its destination has been destroyed
// and forgotten.
String NomTable(const TXi_* ATable) { return ATable ? ATable->ClasseObjet().NomClasse() : String(u"NIL"); }

// Keeps the order of first appearance and drops null entries, so callers can walk the result
// without testing it.
void AjouterSansDoublon(std::vector<TXiClientServeur_*>& AListe, TXiClientServeur_* ATable) {
  if (ATable && std::find(AListe.begin(), AListe.end(), ATable) == AListe.end()) AListe.push_back(ATable);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Exceptions

String TXiClientServeur_::TexteReferencements(const TReferencements& AReferencements) {
  // Starts with a space and separates with commas: two references give " a, b", ready to follow a
  // text ending in a colon.
  String R;
  for (size_t I = 0; I < AReferencements.size(); ++I) R += (I == 0 ? u" " : u", ") + AReferencements[I]->ToString();
  return R;
}

// The base class is built before the member, so the message reads AReferencements while it is
// still full; the move into FReferencements comes after.
EExceptionReferencementInvalide::EExceptionReferencementInvalide(TReferencements AReferencements)
    : Exception(Texte(SErreurReferencement) + u" :" + TXiClientServeur_::TexteReferencements(AReferencements)),
      FReferencements(std::move(AReferencements)) {}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(const TXiClientServeur_* ATable,
                                                                                           Cardinal ANumeroArticle)
    : Exception(Texte(SSuppressionArticleReference)), FTable(ATable), FNumeroArticle(ANumeroArticle) {
  // Finding the referencing articles takes one search per reference, so it is done in debug mode.
  // Otherwise the short message stays and FReferencements is left empty.
  if (!OptionsLibrairiesCourantes.debug || !ATable) return;
  String LMessage = Message() + u" :";
  bool LPremier = true;
  for (TReferencement* R : ATable->ReferencementsVersTable()) {
    // An article's reference to itself is left out, as in the deletion check, so the message lists
    // what really blocked the deletion.
    const TypeListeCardinal L = R->ListeNumerosReferencant(ATable, ANumeroArticle, true);
    if (L.Count() == 0) continue;
    LMessage += (LPremier ? u" " : u", ") + R->ToStringAvecNumeros(L);
    LPremier = false;
    FReferencements.push_back(R);
  }
  SetMessage(std::move(LMessage));
}

EExceptionCreationImpossible::EExceptionCreationImpossible(const TXi_* ATable)
    : Exception(Texte(SCreationArticleImpossible) + u"\n\r" + NomTable(ATable)) {}

EExceptionCreationImpossible::EExceptionCreationImpossible(const TXi_* ATable, const THookXi* AHook)
    : EExceptionCreationImpossible(ATable) {
  // Without a known hook the message ends at the table's name. An index that refused the article
  // adds its own description, any other hook its class name.
  if (!AHook) return;
  const auto* Index = dynamic_cast<const TIndexXi*>(AHook);
  SetMessage(Message() + u" : " + (Index ? Index->ToString() : String(AHook->ClasseObjet().NomClasse())));
}

// ---------------------------------------------------------------------------------------------
// TListeValInterdites

TListeValInterdites::~TListeValInterdites() {
  // Unlinks the chain in a loop instead of letting each node destroy the next, which would recurse
  // as deep as the list is long. The move empties L->FNext before the old node is deleted, so each
  // node dies with no successor.
  std::unique_ptr<TListeValInterdites> L = std::move(FNext);
  while (L) L = std::move(L->FNext);
}

// A null list is the empty list and contains nothing, so a reference without forbidden values
// needs no special case.
bool TListeValInterdites::Contient(const TListeValInterdites* AListe, Cardinal AValeur) noexcept {
  for (const TListeValInterdites* L = AListe; L; L = L->FNext.get())
    if (L->FValeur == AValeur) return true;
  return false;
}

// ---------------------------------------------------------------------------------------------
// TReferencement

String TReferencement::ToString() const {
  return NomTable(FOwner) + u" : " + (FChamp ? FChamp->FNomChamp : String()) + u" -> " + DescriptionDestination();
}

// Appends the article numbers in brackets: articles 3 and 8 give the reference's text followed by
// "[3, 8]".
String TReferencement::ToStringAvecNumeros(const TypeListeCardinal& ANumeros) const {
  String R = ToString() + u"[";
  for (Integer I = 0; I < ANumeros.Count(); ++I) R += (I == 0 ? u"" : u", ") + IntToStr(ANumeros.GetElement(I));
  return R + u"]";
}

// ---------------------------------------------------------------------------------------------
// TImplReferencement

TImplReferencement::TImplReferencement(TXiClientServeur_* AOwner, const TInfoChamp* AChamp, bool ANullAutorise,
                                       bool AParIdent)
    : TReferencement(AOwner, AChamp), FNullAutorise(ANullAutorise), FParIdent(AParIdent) {}

// Gives the scratch record back to the owner, so the owner must still be able to take it. The
// table's destructor meets this by deleting its references in its own body, before its base class
// is torn down.
TImplReferencement::~TImplReferencement() {
  if (FCleRecherche) FOwner->LibererBufferTemporaire(FCleRecherche);
}

// The scratch record is allocated at the first search and then reused by the later ones of this
// reference. Each search overwrites the key fields in it, so two searches on the same reference
// must not overlap.
void* TImplReferencement::CleRecherche() const {
  if (!FCleRecherche) FCleRecherche = FOwner->AllouerBufferTemporaire();
  return FCleRecherche;
}

// Decides whether the record's value is acceptable. The order of the tests matters: no destination
// table means nothing to check, then 0 is judged as a null reference, then the article must exist,
// and last its number must not be forbidden.
bool TImplReferencement::Verifier(const void* ARecord) const {
  const TXiClientServeur_* LDest = TableDest(ARecord);
  if (!LDest) return true;
  const Cardinal V = Valeur(ARecord);
  // A null reference passes if the declaration allows it or while the owner's checks are
  // suspended. Suspension relaxes nothing else: a nonzero value that names no article is still
  // refused.
  if (V == 0) return FNullAutorise || FOwner->VerificationsSuspendues();
  // Forbidden values are article numbers, even for a reference by ident. If ident 42 belongs to
  // article 7, it is 7 that is looked up in the list.
  const Cardinal LNumero = FParIdent ? LDest->NumeroDeIdent(V) : V;
  if (FParIdent ? LNumero == 0 : !LDest->ArticleExiste(LNumero)) return false;
  return !TListeValInterdites::Contient(ValeursInterdites(ARecord), LNumero);
}

// Gives an article number however the field stores its reference. By ident, 0 means no destination
// or no such article; by number, the raw value comes back without any check of existence.
Cardinal TImplReferencement::NumeroReference(const void* ARecord) const {
  const Cardinal V = Valeur(ARecord);
  if (!FParIdent) return V;
  const TXiClientServeur_* LDest = TableDest(ARecord);
  return LDest ? LDest->NumeroDeIdent(V) : 0;
}

// The function receives an article number in both cases, but its answer is written to the field as
// it is. When the last argument is true, it must therefore answer with an ident.
void TImplReferencement::RemplacerReference(void* ARecord, const TFonctionRemplacementReference& AFonction) const {
  const Cardinal LNouveau = AFonction(TableDest(ARecord), NumeroReference(ARecord), FParIdent);
  *static_cast<Cardinal*>(FChamp->Valeur(ARecord)) = LNouveau;
}

// A null_ok reference by ident shows "(par_ident, null_ok) " before the field; with neither flag
// the brackets are left out altogether.
String TImplReferencement::ToString() const {
  String LDrapeaux;
  if (FParIdent) LDrapeaux = u"par_ident";
  if (FNullAutorise) LDrapeaux += (LDrapeaux.empty() ? u"" : u", ") + String(u"null_ok");
  return NomTable(FOwner) + u" : " + (LDrapeaux.empty() ? String() : u"(" + LDrapeaux + u") ") +
         (FChamp ? FChamp->FNomChamp : String()) + u" -> " + DescriptionDestination();
}

// Finds an index of the owner whose first key fields are AChamps, in any order, so that searches
// can use just that prefix. For fields {genre, number}, a key (number, genre, date) fits and
// (date, number, genre) does not. A unique index is preferred to a non-unique one, and the first
// found wins within the same kind.
void TImplReferencement::ChoisirIndexRecherche(const std::vector<const TInfoChamp*>& AChamps) {
  FNbChamps = static_cast<Integer>(AChamps.size());
  TIndexComparaison_* LChoisi = nullptr;
  for (THookXi* H : FOwner->Hooks()) {
    auto* LIndex = dynamic_cast<TIndexComparaison_*>(H);
    // An index with a filter may lack some articles; a search in it could miss a reference and let
    // a referenced article be deleted.
    if (!LIndex || LIndex->Filtre()) continue;
    const auto& LCles = LIndex->ChampsCle();
    if (LCles.size() < AChamps.size()) continue;
    const bool LConvient = std::is_permutation(LCles.begin(), LCles.begin() + static_cast<std::ptrdiff_t>(AChamps.size()),
                                               AChamps.begin(), AChamps.end());
    if (!LConvient) continue;
    if (!LChoisi || (!LChoisi->EstUnique() && LIndex->EstUnique())) LChoisi = LIndex;
    // Nothing beats a unique index, so the search ends at the first one that fits.
    if (LChoisi->EstUnique()) break;
  }
  // No existing index fits, so one is created on the owner, non-unique because several articles
  // may reference the same one.
  if (!LChoisi)
    LChoisi = new TIndexComparaisonInterne_(FOwner, nullptr, &TAuxDeclIndex::DeclIndexNonUnique, nullptr,
                                            TComparateurChamps::CreerDepuisInfosChamps(AChamps));
  FIndexRecherche_ = LChoisi;
}

// Article numbers start at 1, so an AExclu of 0 leaves nobody out.
void TImplReferencement::ListerDepuisCle(const void* ACle, Cardinal AExclu, TypeListeCardinal& AResultat) const {
  for (Cardinal N : FIndexRecherche_->ListeNumerosDeCle(ACle, FNbChamps))
    if (N != AExclu) AResultat.Ajouter(N);
}

bool TImplReferencement::ExisteDepuisCle(const void* ACle, Cardinal AExclu) const {
  return FIndexRecherche_->ExisteCleHors(ACle, FNbChamps, AExclu);
}

namespace {

// The key of the owner's articles that reference article ANumeroArticle of ATableDest (by its
// ident when AParIdent), written in the owner's scratch record ACle and given to AChercher with
// the article to leave out (the article itself when AIgnorerAutoreference and the destination
// is the owner): AChercher's answer. Value 0 is no reference at all: false, nothing asked.
template <class TChercher>
bool ChercherDepuisCleReferencant(const TXiClientServeur_* AOwner, void* ACle, const TInfoChamp* AChamp, bool AParIdent,
                                  const TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                                  bool AIgnorerAutoreference, TChercher&& AChercher) {
  // The key must hold what the field stores. For article 7 with ident 42, the search is for 42 by
  // ident and for 7 by number. An ident of 0, from a missing article or a table without an ident
  // index, ends the search here.
  const Cardinal V = AParIdent ? ATableDest->IdentDeNumero(ANumeroArticle) : ANumeroArticle;
  if (V == 0) return false;
  *static_cast<Cardinal*>(AChamp->Valeur(ACle)) = V;
  // Numbers are specific to a table: article 7 of the destination is the same article as the
  // owner's 7 only when both are one table, hence the test before excluding it.
  return AChercher(ACle, AIgnorerAutoreference && ATableDest == AOwner ? ANumeroArticle : 0);
}

// AChercher asked with the key's genre set to each genre whose table is ATableDest, in the
// genres' order, up to its first true answer.
template <class TChercher>
bool ChercherParGenre(const std::vector<TXiClientServeur_*>& ATables, const TInfoChamp* AChampGenre,
                      const TXiClientServeur_* ATableDest, void* ACle, TChercher&& AChercher) {
  // A table may serve several genres. With tables {A, B, A} and A as destination, the key is tried
  // with genre 0 and then 2. A callback that answers false, as the listing does, gets to see all
  // the matching genres.
  for (size_t G = 0; G < ATables.size(); ++G) {
    if (ATables[G] != ATableDest) continue;
    *static_cast<Byte*>(AChampGenre->Valeur(ACle)) = static_cast<Byte>(G);
    if (AChercher()) return true;
  }
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TReferencementSimple

TReferencementSimple::TReferencementSimple(TXiClientServeur_* AOwner, const TInfoChamp* AChamp,
                                           TXiClientServeur_* ATableDest, bool ANullAutorise, bool AParIdent)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, AParIdent), FTableDest(ATableDest) {
  // The index is picked once, among those the owner has at this moment. Indexes wanted for these
  // searches must therefore exist before the reference is declared, or an internal one may be
  // created in their place.
  ChoisirIndexRecherche({AChamp});
}

bool TReferencementSimple::EstAutoReference() const { return FTableDest == FOwner; }

// Lets the destination know of this reference, which is what its deletion check walks. A null
// destination has nobody to tell.
void TReferencementSimple::Enregistrer() {
  if (FTableDest) FTableDest->AjouterReferencementVers(this);
}

std::vector<TXiClientServeur_*> TReferencementSimple::TablesDest() const {
  std::vector<TXiClientServeur_*> R;
  AjouterSansDoublon(R, FTableDest);
  return R;
}

TypeListeCardinal TReferencementSimple::ListeNumerosReferencant(const TXiClientServeur_* ATableDest,
                                                                Cardinal ANumeroArticle, bool AIgnorerAutoreference) const {
  TypeListeCardinal R;
  if (ATableDest && ATableDest == FTableDest)
    ChercherDepuisCleReferencant(FOwner, CleRecherche(), FChamp, FParIdent, ATableDest, ANumeroArticle,
                                 AIgnorerAutoreference, [&](void* ACle, Cardinal AExclu) {
                                   // The callback collects into R and answers false; the overall
                                   // answer is not used here.
                                   ListerDepuisCle(ACle, AExclu, R);
                                   return false;
                                 });
  return R;
}

bool TReferencementSimple::ExisteReferencant(const TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                                             bool AIgnorerAutoreference) const {
  // The articles ListeNumerosReferencant lists, searched up to the first.
  return ATableDest && ATableDest == FTableDest &&
         ChercherDepuisCleReferencant(FOwner, CleRecherche(), FChamp, FParIdent, ATableDest, ANumeroArticle,
                                      AIgnorerAutoreference,
                                      [&](void* ACle, Cardinal AExclu) { return ExisteDepuisCle(ACle, AExclu); });
}

String TReferencementSimple::DescriptionDestination() const { return NomTable(FTableDest); }

// Called when the destination is being destroyed. From then on the reverse searches find no match
// with FTableDest and return nothing, and TablesDest is empty.
void TReferencementSimple::OublierTableDest(const TXiClientServeur_* ATable) {
  if (FTableDest == ATable) FTableDest = nullptr;
}

// The new node goes to the head and takes the old chain over. Order and duplicates do not matter,
// since Contient only asks whether the value is present.
void TReferencementSimple::AjouterValeurInterdite(Cardinal ANumero) {
  FValsInterdites = std::make_unique<TListeValInterdites>(ANumero, std::move(FValsInterdites));
}

// ---------------------------------------------------------------------------------------------
// TReferencementParGenre

TReferencementParGenre::TReferencementParGenre(TXiClientServeur_* AOwner, const TInfoChamp* AChamp,
                                               const TInfoChamp* AChampGenre, std::vector<TXiClientServeur_*> ATables,
                                               bool ANullAutorise, bool AParIdent)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, AParIdent),
      FMaxValGenre(static_cast<Integer>(ATables.size())),
      FChampGenre(AChampGenre),
      FTables(std::move(ATables)),
      FValsInterdites(FTables.size()) {
  // The key needs both fields, because the same number in two genres names articles of different
  // tables. If an index has to be created, genre comes first in it.
  ChoisirIndexRecherche({AChampGenre, AChamp});
}

// A genre value indexes FTables directly. With three tables, genre 1 gives the second one and
// genre 5 gives null, as does a genre with no table assigned; Verifier then has nothing to check.
TXiClientServeur_* TReferencementParGenre::TableDest(const void* ARecord) const {
  const Byte G = Genre(ARecord);
  return G < FTables.size() ? FTables[G] : nullptr;
}

bool TReferencementParGenre::EstAutoReference() const {
  return std::find(FTables.begin(), FTables.end(), FOwner) != FTables.end();
}

// Goes through TablesDest, which removes duplicates, so a table serving several genres registers
// this reference once. Otherwise NombreReferencements would count its articles several times.
void TReferencementParGenre::Enregistrer() {
  for (TXiClientServeur_* T : TablesDest()) T->AjouterReferencementVers(this);
}

std::vector<TXiClientServeur_*> TReferencementParGenre::TablesDest() const {
  std::vector<TXiClientServeur_*> R;
  for (TXiClientServeur_* T : FTables) AjouterSansDoublon(R, T);
  return R;
}

TypeListeCardinal TReferencementParGenre::ListeNumerosReferencant(const TXiClientServeur_* ATableDest,
                                                                  Cardinal ANumeroArticle,
                                                                  bool AIgnorerAutoreference) const {
  TypeListeCardinal R;
  // A table that serves no genre cannot be referenced from here, so the scratch record is not even
  // asked for.
  if (!ATableDest || std::find(FTables.begin(), FTables.end(), ATableDest) == FTables.end()) return R;
  // The key is completed in two stages in the same scratch record: the outer call writes the
  // number or ident, then the inner one writes each matching genre before asking the index.
  ChercherDepuisCleReferencant(FOwner, CleRecherche(), FChamp, FParIdent, ATableDest, ANumeroArticle,
                               AIgnorerAutoreference, [&](void* ACle, Cardinal AExclu) {
                                 return ChercherParGenre(FTables, FChampGenre, ATableDest, ACle, [&] {
                                   ListerDepuisCle(ACle, AExclu, R);
                                   return false;
                                 });
                               });
  return R;
}

bool TReferencementParGenre::ExisteReferencant(const TXiClientServeur_* ATableDest, Cardinal ANumeroArticle,
                                               bool AIgnorerAutoreference) const {
  // The articles ListeNumerosReferencant lists, genre after genre, searched up to the first.
  if (!ATableDest || std::find(FTables.begin(), FTables.end(), ATableDest) == FTables.end()) return false;
  return ChercherDepuisCleReferencant(FOwner, CleRecherche(), FChamp, FParIdent, ATableDest, ANumeroArticle,
                                      AIgnorerAutoreference, [&](void* ACle, Cardinal AExclu) {
                                        // Unlike the listing, the callback returns the index's
                                        // answer, so the first genre with a referencing article
                                        // ends the search.
                                        return ChercherParGenre(FTables, FChampGenre, ATableDest, ACle,
                                                                [&] { return ExisteDepuisCle(ACle, AExclu); });
                                      });
}

// Forbidden values are kept per genre: article 3 may be forbidden in genre 0 and accepted in genre
// 1.
const TListeValInterdites* TReferencementParGenre::ValeursInterdites(const void* ARecord) const {
  const Byte G = Genre(ARecord);
  return G < FValsInterdites.size() ? FValsInterdites[G].get() : nullptr;
}

String TReferencementParGenre::DescriptionDestination() const { return Texte(STableDuGenre) + FChampGenre->FNomChamp; }

// The entries are set to null rather than erased, because the position in FTables is the genre
// value; erasing one would shift the later genres onto the wrong tables.
void TReferencementParGenre::OublierTableDest(const TXiClientServeur_* ATable) {
  for (TXiClientServeur_*& T : FTables)
    if (T == ATable) T = nullptr;
}

// Valid genres run from 0 to FMaxValGenre - 1, so three tables accept 0, 1 and 2. The test comes
// before the conversion to size_t, which would turn a negative genre into a huge index.
void TReferencementParGenre::AjouterValeurInterdite(Integer AGenre, Cardinal ANumero) {
  if (AGenre < 0 || AGenre >= FMaxValGenre) LeverErreurEtendue();
  auto& L = FValsInterdites[static_cast<size_t>(AGenre)];
  L = std::make_unique<TListeValInterdites>(ANumero, std::move(L));
}

// ---------------------------------------------------------------------------------------------
// TAssocParGenreValeurEtTable

void TAssocParGenreValeurEtTable::DefinirTable(const TInfoType* AGenre, Integer AValeur, TXiClientServeur_* ATable) {
  // The vector gets one place for each value up to the type's maximum: a maximum of 4 makes five
  // places, for 0 to 4. Places not assigned stay null, meaning a genre without a table.
  auto& L = FAssoc[AGenre];
  const size_t LNombre = AGenre && AGenre->FMaximum >= 0 ? static_cast<size_t>(AGenre->FMaximum) + 1 : 0;
  if (L.size() < LNombre) L.resize(LNombre, nullptr);
  if (AValeur < 0 || static_cast<size_t>(AValeur) >= L.size()) LeverErreurEtendue();
  L[static_cast<size_t>(AValeur)] = ATable;
}

// Null means the genre type has had no table defined. The pointer leads into the map's own vector,
// so callers see its current content.
const std::vector<TXiClientServeur_*>* TAssocParGenreValeurEtTable::Tables(const TInfoType* AGenre) const {
  const auto I = FAssoc.find(AGenre);
  return I == FAssoc.end() ? nullptr : &I->second;
}

// ---------------------------------------------------------------------------------------------
// TXiClientServeur_: construction

QV_DEFINIR_CLASSE(TXiClientServeur_, TXiCourant)

TXiClientServeur_::TXiClientServeur_(const TDescripteurEnregistrement& ADescripteur, Integer AModeIdent)
    : TXiCourant(ADescripteur), FModeIdent(AModeIdent) {
  // Ident handling needs a field named ident of exactly the Cardinal type, since it is read and
  // written as one. With any other type FChampIdent is not set here.
  const TInfoChamp* LChamp = GetInfosChamps()->GetInfoChamp(u"ident");
  if (LChamp && LChamp->FTypeInfo == InfoType<Cardinal>()) FChampIdent = LChamp;
}

TXiClientServeur_::~TXiClientServeur_() {
  // The references pointing here (its own ones included) forget it as a destination.
  for (TReferencement* R : FReferencementsVers)
    if (R->Owner() != this) R->OublierTableDest(this);
  // Each destination that survives must drop its pointer to the references about to be deleted.
  // Tables may die in either order: if A references B and B goes first, A's reference has already
  // forgotten B, so TablesDest no longer returns it here.
  for (TReferencement* R : FReferencementsDeclares) {
    for (TXiClientServeur_* T : R->TablesDest())
      if (T != this) T->RetirerReferencementVers(R);
    delete R;
  }
}

void TXiClientServeur_::InitialiserIdent() {
  // Mode 0 or a record without a usable ident field means no ident index is created here.
  if (FChampIdent && FModeIdent != 0) CreerIndexIdent(FModeIdent == 1);
}

std::unique_ptr<TEtatXi> TXiClientServeur_::NouvelEtat() const { return std::make_unique<TEtatXiCS>(); }

// The ident counter travels with the base state, so going back to a saved state also restores the
// next ident to give. The cast relies on the state coming from NouvelEtat, which makes a
// TEtatXiCS.
void TXiClientServeur_::SauverEtat(TEtatXi& AEtat) const {
  TXiCourant::SauverEtat(AEtat);
  static_cast<TEtatXiCS&>(AEtat).FCompteurIdent = FCompteurIdent;
}

void TXiClientServeur_::CopierEtat(const TEtatXi& ASource) {
  TXiCourant::CopierEtat(ASource);
  FCompteurIdent = static_cast<const TEtatXiCS&>(ASource).FCompteurIdent;
}

void TXiClientServeur_::DeclarerReferences() {}
void TXiClientServeur_::DeclarerValeursInterdites() {}
// Accepts everything. It is called after the reference checks, with number 0 for an article about
// to be created and with the article's own number for a modification.
void TXiClientServeur_::ControlerArticle(Cardinal, const void*) const {}

// ---------------------------------------------------------------------------------------------
// Checked operations

Cardinal TXiClientServeur_::Creer(const void* AEnregistrement) {
  // CreerVerifie writes the new ident into the record it is given, so it works on a copy. The
  // caller's record stays as it was and does not show the ident; the returned number leads to the
  // stored article.
  TBufferTemporaire LCopie(this);
  Descripteur().FCopier(AEnregistrement, LCopie.get());
  return CreerVerifie(LCopie.get());
}

// Goes straight to memory: no reference check, no ControlerArticle and no new ident, so the record
// must already be complete. The 0 that signals a refusal becomes an exception naming the hook that
// refused.
Cardinal TXiClientServeur_::CreerEnMemoireOuLever(const void* AEnregistrement) {
  const Cardinal LNumero = CreerEnMemoire(AEnregistrement);
  if (LNumero == 0) throw EExceptionCreationImpossible(this, HookRefusant());
  return LNumero;
}

// Expects a record it may write to. References are checked first, then ControlerArticle, and an
// ident is taken only after both pass, so a record they refuse uses none up.
Cardinal TXiClientServeur_::CreerVerifie(void* AEnregistrement) {
  VerifierReferencements(AEnregistrement);
  ControlerArticle(0, AEnregistrement);
  // With a persistence, the creation is handed over whole, and this method neither moves the
  // counter nor sets the ident.
  if (FPersistance) return FPersistance->Creer(AEnregistrement);
  const bool LAvecIdent = FIndexIdent != nullptr;
  if (LAvecIdent) {
    // The level opens before the counter moves, so that a rollback gives its value back.
    OuvrirNiveauEnAttente();
    // The counter holds the last ident given: from 41, the new article gets 42. If memory then
    // refuses the article, the counter goes back to 41.
    ++FCompteurIdent;
    *static_cast<Cardinal*>(FChampIdent->Valeur(AEnregistrement)) = FCompteurIdent;
  }
  const Cardinal LNumero = CreerEnMemoire(AEnregistrement);
  if (LNumero == 0) {
    if (LAvecIdent) --FCompteurIdent;
    throw EExceptionCreationImpossible(this);
  }
  return LNumero;
}

bool TXiClientServeur_::Modifier(Cardinal ANumero, const void* AEnregistrement) {
  // Without a persistence the record is only read, so it needs no copy.
  if (!FPersistance) return ModifierVerifie(ANumero, const_cast<void*>(AEnregistrement));
  // The persistence receives a record it may write to, so it gets a copy and the caller's stays
  // unchanged.
  TBufferTemporaire LCopie(this);
  Descripteur().FCopier(AEnregistrement, LCopie.get());
  return ModifierVerifie(ANumero, LCopie.get());
}

// Checks a modification against the stored article, then applies it. In memory the result is true
// or an exception; with a persistence, its own answer is returned.
bool TXiClientServeur_::ModifierVerifie(Cardinal ANumero, void* AEnregistrement) {
  const TArticleXi_* LArticle = GetArticle(ANumero, gaNil);
  if (!LArticle) throw EExceptionArticleInexistant(this, ANumero);
  const void* LActuel = ContenuArticle(LArticle);
  // Only references whose value changes are verified, so an article holding an old null reference,
  // accepted while checks were suspended, can still have its other fields modified. All the
  // failures are gathered, so that the exception reports them together.
  TReferencements LInvalides;
  for (TReferencement* R : FReferencementsDeclares)
    if (!R->MemeValeur(LActuel, AEnregistrement) && !R->Verifier(AEnregistrement)) LInvalides.push_back(R);
  if (!LInvalides.empty()) throw EExceptionReferencementInvalide(std::move(LInvalides));
  // With an ident index, the ident is fixed for the article's life, since references by ident
  // depend on it. The caller must send back the current one; leaving 0 in place of 42 is refused.
  if (FIndexIdent && LireIdent(AEnregistrement) != LireIdent(LActuel))
    throw EExceptionModificationIdent(Texte(SModificationChampProtege) + u" (ident)");
  ControlerArticle(ANumero, AEnregistrement);
  if (FPersistance) return FPersistance->Modifier(ANumero, AEnregistrement);
  if (!ModifierEnMemoire(ANumero, AEnregistrement))
    throw EExceptionModificationImpossible(Texte(SModificationArticleImpossible));
  return true;
}

// The reference check comes before either path, so an article in use is refused whether or not
// there is a persistence. An article referenced only by itself can be deleted.
bool TXiClientServeur_::Supprimer(Cardinal ANumero) {
  if (ANumero != 0 && EstReference(ANumero)) throw EExceptionReferencementArticleSurSuppression(this, ANumero);
  if (FPersistance) return FPersistance->Supprimer(ANumero);
  if (!SupprimerEnMemoire(ANumero)) throw EExceptionArticleInexistant(this, ANumero);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Idents

Cardinal TXiClientServeur_::IdentDeNumero(Cardinal ANumero) const {
  // Returns 0 both when the table has no ident index and when the article does not exist.
  if (!FIndexIdent) return 0;
  const TArticleXi_* LArticle = GetArticle(ANumero, gaNil);
  return LArticle ? LireIdent(ContenuArticle(LArticle)) : 0;
}

Cardinal TXiClientServeur_::NumeroDeIdent(Cardinal AIdent) const {
  // The map learns only under a unique ident index that indexes every article (the table's
  // ident index and its mode never change), and never at ident 0 (whose place holds 0): a map
  // that holds AIdent needs no other look at the index. Every article indexed as unique: at
  // most one live article has the ident, and it is the index's answer. The number held is
  // checked against the article it names: in the list (a free number's place holds nothing) and
  // holding that ident. The list is read across its gap, which a look-up leaves where it is.
  if (AIdent < FNumerosParIdent.size()) {
    const Cardinal N = FNumerosParIdent[AIdent];
    // Live articles plus free numbers give the highest number in use: 8 articles and 2 free
    // numbers make places 1 to 10. A number learnt earlier may now lie beyond that, and reading
    // its place would go past the list.
    if (N != 0 && N <= NombreArticles() + static_cast<Cardinal>(NumerosLibres().Count())) {
      // Article N sits at place N - 1 of the list.
      const TArticleXi_* LArticle = ListeArticles().Item(static_cast<Integer>(N) - 1);
      if (LArticle && LireIdent(ContenuArticle(LArticle)) == AIdent) return N;
    }
  }
  if (!FIndexIdent || AIdent == 0) return 0;
  // Also reached when the map's number proved out of date; the index then decides, and its answer
  // replaces the old one if the map may learn.
  return NumeroDeIdentParIndex(AIdent, FIndexIdent->ModeConstant() == modeUnique);
}

// ADirect tells whether the map may be used and taught. The bound is four times the article count
// plus 1024: with 1000 articles, idents up to 8096 go into the map, and larger ones are looked up
// in the index each time.
Cardinal TXiClientServeur_::NumeroDeIdentParIndex(Cardinal AIdent, bool ADirect) const {
  // Idents come from the counter or from stored articles: the map covers those up to a few
  // times the table's size, so that a stray large ident costs no memory.
  const size_t LBorne = 4 * (static_cast<size_t>(NombreArticles()) + 1024);
  // The map's first answer (a table just read, looked up for the first time) learns every
  // article at once and answers from them: every live article of an ident up to the bound is
  // then in the map, the one the index would give, and an ident it lacks has none. The index
  // is asked nothing (its entries put off at the load stay so until it is searched).
  if (ADirect && FNumerosParIdent.empty() && AIdent <= LBorne) {
    ApprendreIdents(LBorne);
    // Learning enlarges the map for any ident found up to the bound, so an ident past its end
    // belongs to no article.
    if (AIdent >= FNumerosParIdent.size()) return 0;
    return FNumerosParIdent[AIdent];
  }
  auto* LSoi = const_cast<TXiClientServeur_*>(this);
  // The index is searched with a record as key; only the ident field is filled in, as it is the
  // one looked up.
  TBufferTemporaire LCle(LSoi);
  *static_cast<Cardinal*>(FChampIdent->Valeur(LCle.get())) = AIdent;
  const Cardinal R = FIndexIdent->NumeroDeCle(LCle.get(), 0);
  // An absent ident is not remembered, because 0 in the map already means unknown and the article
  // may be created later.
  if (!ADirect || R == 0 || AIdent > LBorne) return R;
  if (AIdent >= FNumerosParIdent.size()) AgrandirIdents(AIdent, LBorne);
  // The limit grows with the table: with 1600 articles it is 64 + 100, so the 165th ident learnt
  // singly triggers a full pass over the articles.
  FNumerosParIdent[AIdent] = R;
  // Many articles the map did not know (a table filled since it learnt): it learns them all
  // again at once.
  if (++FIdentsAppris > 64 + static_cast<size_t>(NombreArticles()) / 16) ApprendreIdents(LBorne);
  return R;
}

// AIdent must not exceed ABorne, or the new size would not include its place. From 100 places,
// ident 150 under a bound of 8096 gives max(151, 200) = 200. Callers come here when the ident is
// past the end, so the vector does not shrink.
void TXiClientServeur_::AgrandirIdents(size_t AIdent, size_t ABorne) const {
  // By doubling, up to the bound.
  FNumerosParIdent.resize(std::min(ABorne + 1, std::max<size_t>(AIdent + 1, FNumerosParIdent.size() * 2)), 0);
}

void TXiClientServeur_::ApprendreIdents(size_t ABorne) const {
  // From the articles themselves, read as one array (the list's gap closed, as a read of a
  // place by Get closes it) at their ident's place in the record. A place learnt before and
  // since freed keeps its number: NumeroDeIdent checks it against the article.
  FIdentsAppris = 0;
  const Integer LNombre = ListeArticles().Count();
  // Sized for idents that roughly follow the numbers: 500 places give a map of 502, unless the
  // bound is lower. This comes before the return for an empty table, so that the map is no longer
  // empty and the first-time branch of NumeroDeIdentParIndex is not taken again.
  if (FNumerosParIdent.empty()) AgrandirIdents(std::min<size_t>(ABorne, static_cast<size_t>(LNombre) + 1), ABorne);
  if (LNombre <= 0) return;
  (void)ListeArticles().Get(0);
  const auto LArticles = ListeArticles().Vue().Suite(0);
  // Distance from the start of an article to its ident: where the record begins in the article,
  // plus the field's place in the record.
  const size_t LDecalage = Descripteur().FDecalageContenu + FChampIdent->FOffset;
  // The articles were made one by one and are cold by now: each one's ident is asked of the
  // memory a few articles ahead of its read.
  constexpr Integer CAvance = 16;
  // Places of deleted articles are null, so both the article read and the one fetched ahead are
  // tested. The look-ahead stops 16 places before the end to stay inside the array.
  for (Integer P = 0; P < LNombre; ++P) {
    if (P + CAvance < LNombre)
      if (const TArticleXi_* LSuivant = LArticles[P + CAvance])
        __builtin_prefetch(reinterpret_cast<const std::byte*>(LSuivant) + LDecalage);
    const TArticleXi_* LArticle = LArticles[P];
    if (!LArticle) continue;
    Cardinal I;
    // Copies the bytes instead of reading through a cast pointer, which makes no assumption about
    // alignment or the type stored there.
    std::memcpy(&I, reinterpret_cast<const std::byte*>(LArticle) + LDecalage, sizeof I);
    // Ident 0 means no ident, and place 0 of the map must keep its 0. Idents above the bound are
    // left to the index.
    if (I == 0 || I > ABorne) continue;
    if (I >= FNumerosParIdent.size()) [[unlikely]]
      AgrandirIdents(I, ABorne);
    FNumerosParIdent[I] = static_cast<Cardinal>(P + 1);
  }
}

// For translating references: 0, the null reference, passes through as 0, while a nonzero number
// without an ident is an error rather than a silent null.
Cardinal TXiClientServeur_::IdentDeNumeroExistant(Cardinal ANumero) const {
  if (ANumero == 0) return 0;
  const Cardinal R = IdentDeNumero(ANumero);
  if (R == 0) throw EExceptionArticleInexistant(this, ANumero);
  return R;
}

// The reverse translation, with the same rule for 0. The number carried by the exception is here
// the ident that was not found.
Cardinal TXiClientServeur_::NumeroDeIdentExistant(Cardinal AIdent) const {
  if (AIdent == 0) return 0;
  const Cardinal R = NumeroDeIdent(AIdent);
  if (R == 0) throw EExceptionArticleInexistant(this, AIdent);
  return R;
}

TCardinalDynArray TXiClientServeur_::ListeNumerosParIdent() const {
  return FIndexIdent ? FIndexIdent->ListeNumeros() : TCardinalDynArray{};
}

// ---------------------------------------------------------------------------------------------
// Declarations

std::vector<const TInfoChamp*> TXiClientServeur_::ChampsReferences(StringView AChamp, Integer ATaille) const {
  // One name may designate several fields, such as the elements of an array, and all of them must
  // fit. The exact size matters because references read and write the field as a 4-byte Cardinal,
  // and genres as a byte.
  std::vector<const TInfoChamp*> R;
  for (const TInfoChamp* C : GetInfosChamps()->GetChamps(AChamp)) {
    const bool LEntier = C && C->FSize == ATaille &&
                         (C->FTypeKind == TGenreType::tkInteger || C->FTypeKind == TGenreType::tkEnumeration);
    if (!LEntier) throw Exception(Texte(SReferenceChampInvalide) + String(AChamp));
    R.push_back(C);
  }
  // A name matching no field is an error too; without this the declaration would quietly create no
  // reference.
  if (R.empty()) throw Exception(Texte(SReferenceChampInvalide) + String(AChamp));
  return R;
}

void TXiClientServeur_::Ajouter(std::unique_ptr<TReferencement> AReferencement) {
  // Room is made while the unique_ptr still owns the reference. After release, push_back cannot
  // fail for lack of memory, so the object is not lost; from there the table owns it and its
  // destructor deletes it.
  FReferencementsDeclares.reserve(FReferencementsDeclares.size() + 1);
  TReferencement* R = AReferencement.release();
  FReferencementsDeclares.push_back(R);
  R->Enregistrer();
}

void TXiClientServeur_::DeclarerSimple(StringView AChamp, TXiClientServeur_* ATableDest, bool ANullAutorise,
                                       bool AParIdent) {
  // An array of numbers gets one reference per element, each checked and searched on its own.
  for (const TInfoChamp* C : ChampsReferences(AChamp, 4))
    Ajouter(std::make_unique<TReferencementSimple>(this, C, ATableDest, ANullAutorise, AParIdent));
}

void TXiClientServeur_::DeclarerReferencement(StringView AChamp, TXiClientServeur_* ATableDest, bool ANullAutorise) {
  DeclarerSimple(AChamp, ATableDest, ANullAutorise, false);
}

void TXiClientServeur_::DeclarerReferencementParIdent(StringView AChamp, TXiClientServeur_* ATableDest,
                                                      bool ANullAutorise) {
  DeclarerSimple(AChamp, ATableDest, ANullAutorise, true);
}

void TXiClientServeur_::DeclarerReferencementParGenre(const TInfoType* ATypeGenre, bool AParIdent, StringView AChampNumero,
                                                      StringView AChampGenre, bool ANullAutorise) {
  const std::vector<const TInfoChamp*> LNumeros = ChampsReferences(AChampNumero, 4);
  // A genre of one byte, or a 4-byte Integer of which the low byte counts (the records the
  // products share keep their enumerations so).
  std::vector<const TInfoChamp*> LGenres;
  for (const TInfoChamp* C : GetInfosChamps()->GetChamps(AChampGenre))
    if (C && C->FSize == 4 && C->FTypeKind == TGenreType::tkInteger) LGenres.push_back(C);
  // One-byte fields are tried only when no 4-byte integer matches; ChampsReferences throws if
  // these do not fit either.
  if (LGenres.empty()) LGenres = ChampsReferences(AChampGenre, 1);
  // An array of genres goes with the array of numbers element by element.
  if (LGenres.size() != 1 && LGenres.size() != LNumeros.size())
    throw Exception(Texte(SReferenceChampInvalide) + String(AChampGenre));
  // Each reference receives a copy of the tables, so the associations must be defined before the
  // declaration; later changes do not reach it. An unknown genre type gives no tables, and thus no
  // destination to check against.
  const std::vector<TXiClientServeur_*>* LTables = FAssocGenre ? FAssocGenre->Tables(ATypeGenre) : nullptr;
  for (size_t I = 0; I < LNumeros.size(); ++I) {
    const TInfoChamp* LGenre = LGenres.size() == 1 ? LGenres[0] : LGenres[I];
    Ajouter(std::make_unique<TReferencementParGenre>(this, LNumeros[I], LGenre,
                                                     LTables ? *LTables : std::vector<TXiClientServeur_*>{},
                                                     ANullAutorise, AParIdent));
  }
}

// Returns the first reference declared on the field. A missing field and a field without a
// reference raise different messages, both with the name as the caller wrote it.
TReferencement* TXiClientServeur_::ReferenceDeclaree(const TInfoChamp* AChamp, StringView ANom) const {
  if (!AChamp) throw Exception(Texte(SReferenceChampInvalide) + String(ANom));
  for (TReferencement* R : FReferencementsDeclares)
    if (R->Champ() == AChamp) return R;
  throw Exception(Texte(SReferencementNonDeclare) + String(ANom));
}

// The reference must already be declared on the field, and be a simple one; one by genre has to go
// through DeclarerValeurInterditeParGenre. ANumero is an article number, also when the reference
// is by ident.
void TXiClientServeur_::DeclarerValeurInterdite(StringView AChamp, Cardinal ANumero) {
  for (const TInfoChamp* C : GetInfosChamps()->GetChamps(AChamp)) {
    auto* R = dynamic_cast<TReferencementSimple*>(ReferenceDeclaree(C, AChamp));
    if (!R) throw Exception(Texte(SReferencementNonDeclare) + String(AChamp));
    R->AjouterValeurInterdite(ANumero);
  }
}

void TXiClientServeur_::DeclarerValeurInterditeParGenre(StringView AChamp, Integer AGenre, Cardinal ANumero) {
  for (const TInfoChamp* C : GetInfosChamps()->GetChamps(AChamp)) {
    auto* R = dynamic_cast<TReferencementParGenre*>(ReferenceDeclaree(C, AChamp));
    if (!R) throw Exception(Texte(SReferencementNonDeclare) + String(AChamp));
    R->AjouterValeurInterdite(AGenre, ANumero);
  }
}

// The pointer is borrowed: the referencing table owns the object and withdraws it here before
// deleting it.
void TXiClientServeur_::AjouterReferencementVers(TReferencement* AReferencement) {
  FReferencementsVers.push_back(AReferencement);
}

void TXiClientServeur_::RetirerReferencementVers(const TReferencement* AReferencement) {
  std::erase(FReferencementsVers, AReferencement);
}

// ---------------------------------------------------------------------------------------------
// Checks

TReferencements TXiClientServeur_::ReferencesInvalides(const void* ARecord) const {
  TReferencements R;
  for (TReferencement* L : FReferencementsDeclares)
    if (!L->Verifier(ARecord)) R.push_back(L);
  return R;
}

void TXiClientServeur_::VerifierReferencements(const void* ARecord) const {
  TReferencements R = ReferencesInvalides(ARecord);
  if (!R.empty()) throw EExceptionReferencementInvalide(std::move(R));
}

// Suspending only sets the flag, which lets null references through where they are normally
// refused. Lifting the suspension checks all the table's articles, and asking for the state
// already in force does nothing.
void TXiClientServeur_::SuspendreVerifications(bool ASuspendre) {
  if (FVerificationsSuspendues == ASuspendre) return;
  // The flag must change before the articles are checked, since Verifier reads it; with the
  // suspension still on, the null references being looked for would pass.
  FVerificationsSuspendues = ASuspendre;
  if (ASuspendre) return;
  for (Cardinal N : *this) {
    TReferencements R = ReferencesInvalides(ContenuArticle(GetArticle(N, gaNil)));
    if (!R.empty()) {
      // The first faulty article puts the suspension back before the exception leaves, so the
      // table stays suspended and the caller can correct it and try again.
      FVerificationsSuspendues = true;
      throw EExceptionReferencementInvalide(std::move(R));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Queries of references

bool TXiClientServeur_::EstReference(Cardinal ANumero) const {
  // A table without articles references nothing: its index is not searched.
  for (TReferencement* R : FReferencementsVers)
    if (R->Owner()->NombreArticles() > 0 && R->ExisteReferencant(this, ANumero, true)) return true;
  return false;
}

// Restricts the question to references owned by ATable. An article's reference to itself does not
// count.
bool TXiClientServeur_::EstReferencePar(Cardinal ANumero, const TXiClientServeur_* ATable) const {
  for (TReferencement* R : FReferencementsVers)
    if (R->Owner() == ATable && R->ExisteReferencant(this, ANumero, true)) return true;
  return false;
}

// Counts references, not articles: one article pointing to ANumero through two declared fields
// counts for 2.
Integer TXiClientServeur_::NombreReferencements(Cardinal ANumero) const {
  Integer N = 0;
  for (TReferencement* R : FReferencementsVers) N += R->ListeNumerosReferencant(this, ANumero, true).Count();
  return N;
}

// When ATable is this very table, an article that references itself is left out of the list.
TypeListeCardinal TXiClientServeur_::ListeNumerosReferencantPar(Cardinal ANumero, const TXiClientServeur_* ATable) const {
  TypeListeCardinal L;
  for (TReferencement* R : FReferencementsVers)
    if (R->Owner() == ATable) L.AjouterListe(R->ListeNumerosReferencant(this, ANumero, true));
  return L;
}

// AExiste separates the two meanings of null: false means no reference is declared on this field,
// true means there is one but this record's value leads to no table, for example because of its
// genre.
TXiClientServeur_* TXiClientServeur_::TableReferencee(StringView AChamp, const void* ARecord, bool& AExiste) const {
  AExiste = false;
  const TInfoChamp* LChamp = GetInfosChamps()->GetInfoChamp(AChamp);
  if (!LChamp) return nullptr;
  for (TReferencement* R : FReferencementsDeclares)
    if (R->Champ() == LChamp) {
      AExiste = true;
      return R->TableDest(ARecord);
    }
  return nullptr;
}

// Verification comes before any rewriting, because the replaced values may no longer mean anything
// for the current destinations. The function is also called for references without a destination,
// so it must accept a null table.
void TXiClientServeur_::RemplacerReferences(void* ARecord, bool AVerifier,
                                            const TFonctionRemplacementReference& AFonction) const {
  if (AVerifier) VerifierReferencements(ARecord);
  for (TReferencement* R : FReferencementsDeclares) R->RemplacerReference(ARecord, AFonction);
}

// Differs from RemplacerReferences in that fields without a destination for this record keep their
// value, and the function does not see a null table.
void TXiClientServeur_::TraduireReferences(void* ARecord, bool AVerifier,
                                           const TFonctionRemplacementReference& AFonction) const {
  if (AVerifier) VerifierReferencements(ARecord);
  for (TReferencement* R : FReferencementsDeclares)
    if (R->TableDest(ARecord)) R->RemplacerReference(ARecord, AFonction);
}

// Includes a reference by genre as soon as one of its genres leads back to this table, whatever
// the genre in a given record.
std::vector<const TInfoChamp*> TXiClientServeur_::ChampsAutoReferences() const {
  std::vector<const TInfoChamp*> R;
  for (TReferencement* L : FReferencementsDeclares)
    if (L->EstAutoReference()) R.push_back(L->Champ());
  return R;
}

// Looks for a key that identifies an article without relying on the numbers or idents of this
// table's own articles. The ident index is passed over, as is any key containing a field that
// references the table itself; the first remaining unique index is returned, or null.
TIndexComparaison_* TXiClientServeur_::IndexUniqueSansReference() const {
  const std::vector<const TInfoChamp*> LAuto = ChampsAutoReferences();
  for (THookXi* H : Hooks()) {
    auto* LIndex = dynamic_cast<TIndexComparaison_*>(H);
    if (!LIndex || LIndex == FIndexIdent || !LIndex->EstUnique()) continue;
    const auto& LCles = LIndex->ChampsCle();
    const bool LSansAuto = std::none_of(LCles.begin(), LCles.end(), [&](const TInfoChamp* C) {
      return std::find(LAuto.begin(), LAuto.end(), C) != LAuto.end();
    });
    if (LSansAuto) return LIndex;
  }
  return nullptr;
}

// Makes a new table of the object's actual class, owned by the caller. Null means the class cannot
// be instantiated or yields something other than such a table, so the result must be tested.
std::unique_ptr<TXiClientServeur_> TXiClientServeur_::CreerTableVide() const {
  const TClasse& LClasse = ClasseObjet();
  if (!LClasse.EstInstanciable()) return nullptr;
  IInterface* LObjet = LClasse.Instancier(false);
  auto* LTable = dynamic_cast<TXiClientServeur_*>(LObjet);
  // The cast failed but the object exists; it is deleted through its interface, as nobody else
  // holds it.
  if (!LTable) {
    delete LObjet;
    return nullptr;
  }
  return std::unique_ptr<TXiClientServeur_>(LTable);
}

// Falls back on CreerTableDuMemeEnregistrement when the class itself gives no table, so a class
// that cannot be instantiated is handled as well.
std::unique_ptr<TXiClientServeur_> TXiClientServeur_::CreerTableCopie() const {
  std::unique_ptr<TXiClientServeur_> LTable = CreerTableVide();
  return LTable ? std::move(LTable) : CreerTableDuMemeEnregistrement();
}

}  // namespace qv
