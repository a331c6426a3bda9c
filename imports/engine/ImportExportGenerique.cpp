/*
 * Runs imports and exports over trees of fields, the leaves carrying values and the inner nodes
 * carrying rules about which leaves must be filled. A correspondence ties source columns to fields
 * by raw pointer, so the import or export object that owns the root fields must outlive its use.
 * LancerImport passes each source tuple through reset, reading, required-field checking and
 * acceptance, while LancerExport asks for a tuple and hands the correspondence to the target,
 * which can walk it with a shared cursor. In both runs an EExceptionImportExport raised while one
 * tuple is read or written costs that tuple only, and another exception ends the run after the
 * closing calls.
 */
#include "imports/engine/ImportExportGenerique.h"

#include <algorithm>

#include "core/base/Collation.h"
#include "core/base/Format.h"
#include "core/config/SauvegardeurProprietes.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionImportExport)
QV_DEFINIR_EXCEPTION(EWrappeurExceptionChampImportExport)
QV_DEFINIR_EXCEPTION(EChampExportVide)

EChampExportVide::EChampExportVide(String AChampSource)
    : EExceptionImportExport(Format(u"*DEBUG* Champ d'export vide : \"%s\"", {AChampSource})),
      FChampSource(std::move(AChampSource)) {}

namespace {

Boolean NomsEgaux(StringView A, StringView B) { return MemesMajusculesFr(A, B); }

// AExcept, when given, is the exception being handled by the caller, so a handler may use it
// during the call but must not keep the pointer.
void Signaler(const TypeHandlerImportExport& AHandler, TypeCodeValidationImportExport ACode, TObjetImportExport* ASender,
              const EExceptionImportExport* AExcept, Integer ANumeroTuple, const TStringDynArray& AListe = {}) {
  if (AHandler) AHandler(ACode, ASender, AExcept, ANumeroTuple, AListe);
}

TStringDynArray VersTableau(const TypeListeString& AListe) {
  const std::vector<String> T = AListe.GetTableau();
  return TStringDynArray(T.begin(), T.end());
}

// The search of GetSousChamp below AChamp for the names from AIndice on.
TChampImportExport* ChercherSousNoms(TChampImportExport* AChamp, const std::vector<String>& ANoms, size_t AIndice) {
  if (AIndice == ANoms.size()) return AChamp;
  TChampImportExport* Resultat = nullptr;
  // The loop does not stop at the first match: among siblings of the same name, the last one
  // decides the result, even if the rest of the path is not found below it.
  for (TChampImportExport* S : AChamp->GetListeSousChamps())
    if (NomsEgaux(S->Nom(), ANoms[AIndice])) Resultat = ChercherSousNoms(S, ANoms, AIndice + 1);
  return Resultat;
}

// Visits each field before its descendants and its descendants before its next sibling, so the
// first match in that order wins when a name occurs in several composites.
TChampImportExport* ChercherParNomRef(const TListeChampsImportExport& AChamps, StringView ANom) {
  for (TChampImportExport* C : AChamps) {
    if (NomsEgaux(C->Nom(), ANom)) return C;
    if (TChampImportExport* T = ChercherParNomRef(C->GetListeSousChamps(), ANom)) return T;
  }
  return nullptr;
}

}  // namespace

// ---- Iterator ------------------------------------------------------------------------------------

Boolean TIterateurSousChamps::MoveNext() {
  for (;;) {
    // A nested iterator is drained before the position moves on. For the list A, B(C, D), E the
    // successive results are A, C, D, E; B itself is never returned.
    if (FInterieur) {
      if (FInterieur->MoveNext()) {
        FCourant = FInterieur->GetCurrent();
        return true;
      }
      FInterieur.reset();
    }
    ++FPosition;
    if (FPosition >= static_cast<Integer>(FSousChamps.size())) {
      FCourant = nullptr;
      return false;
    }
    TChampImportExport* E = FSousChamps[static_cast<size_t>(FPosition)];
    if (E->EstComposite()) {
      FInterieur = std::make_unique<TIterateurSousChamps>(E->GetListeSousChamps());
      continue;
    }
    FCourant = E;
    return true;
  }
}

// ---- Fields ----------------------------------------------------------------------------------

TChampImportExport::TChampImportExport(String ANom, Boolean AObligatoire)
    : FNom(std::move(ANom)), FEstObligatoire(AObligatoire) {}

// The given pointers must be non-null, and each field must belong to no other composite, because
// this one will delete it.
TChampImportExport::TChampImportExport(String ANom, Boolean AObligatoire, TListeChampsImportExport ASousChamps)
    : FNom(std::move(ANom)), FEstObligatoire(AObligatoire), FSousChamps(std::move(ASousChamps)) {
  for (TChampImportExport* S : FSousChamps) S->FPereComposite = this;
}

TChampImportExport::~TChampImportExport() { DeleteTousLesSousChamps(); }

void TChampImportExport::Initialiser(const TOptionsFormatImportExport& AFormat) {
  for (TChampImportExport* S : FSousChamps) S->Initialiser(AFormat);
}

void TChampImportExport::InitialiserValeur() {
  for (TChampImportExport* S : FSousChamps) S->InitialiserValeur();
}

// The names are joined from the root down, such as Adresse~Ville. A path can be searched again
// only if no field name contains the separator itself.
String TChampImportExport::GetPath() const {
  if (FPereComposite == nullptr) return FNom;
  return FPereComposite->GetPath() + u"~" + FNom;
}

// Counts leaves only: a composite adds nothing for itself. Being composite means having
// sub-fields, so a field whose list has been emptied counts as 1.
Integer TChampImportExport::GetNbChamps() const {
  if (!EstComposite()) return 1;
  Integer N = 0;
  for (const TChampImportExport* S : FSousChamps) N += S->GetNbChamps();
  return N;
}

Boolean TChampImportExport::AUnFilsDirectObligatoire() const {
  return std::any_of(FSousChamps.begin(), FSousChamps.end(), [](const TChampImportExport* S) { return S->FEstObligatoire; });
}

// Looks no higher than the immediate parent: a required leaf in a required composite qualifies
// even if that composite sits in an optional one.
Boolean TChampImportExport::EstStrictementObligatoire() const {
  return !EstComposite() && FEstObligatoire && (FPereComposite == nullptr || FPereComposite->FEstObligatoire);
}

TChampImportExport* TChampImportExport::GetSousChamp(StringView ASousNoms) {
  if (ASousNoms.empty()) return this;
  std::vector<String> Noms;
  size_t Debut = 0;
  for (;;) {
    // For "Adresse~Ville" the first pass finds the separator at 7 and takes characters 0 to 6; the
    // second starts at 8, finds none and takes the remainder as the last name.
    const size_t Fin = ASousNoms.find(u'~', Debut);
    Noms.emplace_back(ASousNoms.substr(Debut, Fin == StringView::npos ? StringView::npos : Fin - Debut));
    if (Fin == StringView::npos) break;
    Debut = Fin + 1;
  }
  return ChercherSousNoms(this, Noms, 0);
}

// The iterator works on its own copy of the pointer list: sub-fields added later to this field are
// not visited, and the fields must stay alive while it is used.
std::unique_ptr<TIterateurSousChamps> TChampImportExport::GetIterateur() const {
  return std::make_unique<TIterateurSousChamps>(FSousChamps);
}

// A field without a parent is adopted, and from then on deleted with this one. A field that
// already has a parent is never torn out of it: the parent is added in its place, and the
// recursion climbs until it meets a field without a parent. Adding Ville, which sits in the root
// composite Adresse, therefore brings in the whole of Adresse.
void TChampImportExport::AddSousChamp(TChampImportExport* ASousChamp) {
  if (ASousChamp == nullptr) return;
  if (ASousChamp->FPereComposite == nullptr) {
    FSousChamps.push_back(ASousChamp);
    ASousChamp->FPereComposite = this;
    return;
  }
  const String& NomPere = ASousChamp->FPereComposite->FNom;
  // A sub-field bearing the parent's name means that the composite is already here, for instance
  // when a second of its leaves is added. This comparison is exact, unlike the searches, which go
  // through NomsEgaux.
  for (const TChampImportExport* S : FSousChamps)
    if (S->FNom == NomPere) return;
  AddSousChamp(ASousChamp->FPereComposite);
}

void TChampImportExport::DeleteTousLesSousChamps() {
  TListeChampsImportExport Sous;
  // The list is emptied before the deletions, so the field never holds pointers to sub-fields
  // already destroyed.
  Sous.swap(FSousChamps);
  for (TChampImportExport* S : Sous) delete S;
}

// Releases the sub-fields without deleting them: ownership goes back to the caller, and this field
// becomes a leaf again.
void TChampImportExport::DetacherSousChamp() {
  for (TChampImportExport* S : FSousChamps) S->FPereComposite = nullptr;
  FSousChamps.clear();
}

Boolean TChampImportExport::ObligationsValeursValidees(const TypeHandlerImportExport& AHandlerErreur) {
  return VerifierObligations(this, [](TChampImportExport* C) { return C->ValeurEstRenseignee(); }, AHandlerErreur);
}

// Checks a leaf against the composites around it. A composite or a root leaf has nothing to
// compare and passes at once.
Boolean TChampImportExport::VerificationDependances(const TypeHandlerImportExport& AHandlerErreur, Integer ANumTuple) {
  TChampImportExport* P = FPereComposite;
  if (EstComposite() || P == nullptr) return true;
  TypeListeString L;
  Boolean Resultat = true;
  // In a required composite without a required child, one filled value is enough, so the siblings
  // are examined only when this leaf is empty.
  if (P->FEstObligatoire && !P->AUnFilsDirectObligatoire()) {
    Resultat = ValeurEstRenseignee() || ListerChampsManquants(P, L);
    if (!Resultat) Signaler(AHandlerErreur, CVIE_ChampObligatoireComposite, this, nullptr, ANumTuple);
  } else if (P->AUnFilsDirectObligatoire()) {
    if (FEstObligatoire && !ValeurEstRenseignee()) {
      Resultat = !P->FEstObligatoire;
      if (P->FEstObligatoire) Signaler(AHandlerErreur, CVIE_ChampObligatoireComposite, this, nullptr, ANumTuple);
    } else {
      // The leaf is filled or optional here, so what matters is whether the required siblings are
      // filled; the paths of those that are not go to the handler.
      Resultat = ListerChampsManquants(P, L);
      if (!Resultat) Signaler(AHandlerErreur, CVIE_ChampsComplementaires, this, nullptr, ANumTuple, VersTableau(L));
    }
  }
  TChampImportExport* Sommet = P;
  for (TChampImportExport* A = P->FPereComposite; A != nullptr; A = A->FPereComposite) {
    Resultat = ListerChampsManquants(A, L);
    if (!Resultat) Signaler(AHandlerErreur, CVIE_ChampsComplementaires, this, nullptr, ANumTuple, VersTableau(L));
    Sommet = A;
  }
  if (!Resultat && Sommet->FEstObligatoire) Signaler(AHandlerErreur, CVIE_ChampObligatoire, this, nullptr, ANumTuple);
  return Resultat;
}

void TChampImportExport::SetLocaleMode(Cardinal ALCID, TConventionsImport& AConventions) {
  // The reset comes first because the cases below change only what differs from the defaults:
  // 0x809 replaces the decimal separator and keeps the day-month-year order.
  AConventions = TConventionsImport{};
  switch (ALCID) {
    case 0x409:  // English (United States)
      AConventions.FSeparateurDecimal = u'.';
      AConventions.FOrdreDate = TypeOrdreDate::odMoisJourAnnee;
      break;
    case 0x809:  // English (United Kingdom)
      AConventions.FSeparateurDecimal = u'.';
      break;
    default:  // the user's default (0x400) and French
      break;
  }
}

// Applies the required-field rule with whatever test on leaves the caller supplies:
// ObligationsValeursValidees tests for a value, ValiderCorrespondance for an associated source
// column. Sub-fields are checked with an empty handler, so a fault is reported once, at the level
// where this call was made.
Boolean VerifierObligations(TChampImportExport* AChamp, const TPredicatChamp& APredicat,
                            const TypeHandlerImportExport& AHandlerErreur) {
  const TChampImportExport* Pere = AChamp->PereComposite();
  if (!AChamp->EstComposite()) {
    if (!AChamp->EstObligatoire() || APredicat(AChamp)) return true;
    Signaler(AHandlerErreur, CVIE_ChampObligatoire, AChamp, nullptr, 0);
    return false;
  }
  // An optional composite passes unless its parent has no required child. In that case it is one
  // of several alternatives, and its content must be examined to know whether it satisfies the
  // parent.
  if (!AChamp->EstObligatoire() && (Pere == nullptr || Pere->AUnFilsDirectObligatoire())) return true;
  // With at least one required child, the sub-fields are all checked and each failing one is
  // reported. An optional leaf passes by itself, so only the required ones weigh here.
  if (AChamp->AUnFilsDirectObligatoire()) {
    Boolean Resultat = true;
    for (TChampImportExport* S : AChamp->GetListeSousChamps())
      if (!VerifierObligations(S, APredicat, nullptr)) {
        Resultat = false;
        Signaler(AHandlerErreur, CVIE_ChampObligatoire, S, nullptr, 0);
      }
    return Resultat;
  }
  // Without a required child, one satisfied sub-field suffices. Leaves go straight to the
  // predicate, since the recursive call would accept an optional leaf even when empty. With two
  // optional leaves, one filled, the composite passes; with both empty, it is reported itself,
  // once.
  for (TChampImportExport* S : AChamp->GetListeSousChamps())
    if (S->EstComposite() ? VerifierObligations(S, APredicat, nullptr) : APredicat(S)) return true;
  Signaler(AHandlerErreur, CVIE_ChampObligatoire, AChamp, nullptr, 0);
  return false;
}

// Returns whether the field is sufficiently filled and appends the paths of the empty leaves met
// on the way. AListe is not cleared, so a caller can accumulate over several calls.
Boolean ListerChampsManquants(TChampImportExport* AChamp, TypeListeString& AListe) {
  const TChampImportExport* Pere = AChamp->PereComposite();
  if (!AChamp->EstComposite()) {
    // A leaf counts when it is required, or when its composite has no required child and any of
    // its leaves could satisfy it. Other leaves may stay empty and pass.
    if (AChamp->EstObligatoire() || (Pere != nullptr && !Pere->AUnFilsDirectObligatoire())) {
      const Boolean Resultat = AChamp->ValeurEstRenseignee();
      if (!Resultat) AListe.Ajouter(AChamp->GetPath());
      return Resultat;
    }
    return true;
  }
  if (AChamp->AUnFilsDirectObligatoire()) {
    Boolean Resultat = true;
    for (TChampImportExport* S : AChamp->GetListeSousChamps())
      if (S->EstObligatoire() && !ListerChampsManquants(S, AListe)) Resultat = false;
    return Resultat;
  }
  if (!AChamp->EstObligatoire()) return true;
  // Stops at the first satisfied sub-field. Paths of empty ones tried before it stay in AListe, so
  // a non-empty list does not by itself mean failure; the returned value decides.
  for (TChampImportExport* S : AChamp->GetListeSousChamps())
    if (ListerChampsManquants(S, AListe)) return true;
  return false;
}

// ---- Correspondences ---------------------------------------------------------------------------

String TCorrespondanceImportExport::GetChampSource(Integer APosition) const {
  if (APosition < 0 || APosition >= NbChampsSources()) return {};
  return FListe[static_cast<size_t>(APosition)].first;
}

// Binary search over the half-open range from Bas to Haut, which relies on FListe staying sorted
// by this same comparison. Searching D in A, C, E tests C, then E, and returns 2 with ATrouve
// false: inserting there keeps the order.
size_t TCorrespondanceImport::Chercher(StringView ANom, Boolean& ATrouve) const {
  size_t Bas = 0, Haut = FListe.size();
  while (Bas < Haut) {
    const size_t Milieu = (Bas + Haut) / 2;
    const Integer C = ComparerTextes(FListe[Milieu].first, ANom, STX_SansCasse);
    if (C == 0) {
      ATrouve = true;
      return Milieu;
    }
    if (C < 0)
      Bas = Milieu + 1;
    else
      Haut = Milieu;
  }
  ATrouve = false;
  return Bas;
}

void TCorrespondanceImport::Associer(StringView AChampSource, TChampImport* AChamp) {
  // A field that does not accept several sources is first taken from the one it had. That entry
  // stays in the list with a null field, so the source column remains known but feeds nothing.
  if (AChamp != nullptr && !AChamp->AutoriseAssociationMultiple())
    for (auto& Entree : FListe)
      if (Entree.second == AChamp) {
        Entree.second = nullptr;
        break;
      }
  Boolean Trouve;
  // A null AChamp is accepted and records the column without a field. The insertion at the
  // returned position is what keeps Chercher valid.
  const size_t I = Chercher(AChampSource, Trouve);
  if (Trouve)
    FListe[I].second = AChamp;
  else
    FListe.insert(FListe.begin() + static_cast<std::ptrdiff_t>(I), {String(AChampSource), AChamp});
}

TChampImport* TCorrespondanceImport::GetAssocie(StringView AChampSource) const {
  Boolean Trouve;
  const size_t I = Chercher(AChampSource, Trouve);
  // The unchecked cast holds because entries enter this list through Associer, which takes a
  // TChampImport, and ChangerChampSource only moves them.
  return Trouve ? static_cast<TChampImport*>(FListe[I].second) : nullptr;
}

TChampImport* TCorrespondanceImport::GetAssocie(Integer APosition) const {
  if (APosition < 0 || APosition >= NbChampsSources()) return nullptr;
  return static_cast<TChampImport*>(FListe[static_cast<size_t>(APosition)].second);
}

Integer TCorrespondanceImport::NbChampsAssocies() const {
  return static_cast<Integer>(std::count_if(FListe.begin(), FListe.end(), [](const auto& E) { return E.second != nullptr; }));
}

String TCorrespondanceImport::ChampSourceOf(const TChampImportExport* AChamp) const {
  // Gives the first source in sorted order when the field has several. The null test is needed
  // because unassociated entries also hold a null pointer, which would match a null AChamp.
  for (const auto& E : FListe)
    if (E.second == AChamp && AChamp != nullptr) return E.first;
  return {};
}

void TCorrespondanceImport::ChangerChampSource(StringView AOldChampSource, StringView ANewChampSource) {
  Boolean Trouve;
  const size_t I = Chercher(AOldChampSource, Trouve);
  if (!Trouve) return;
  TChampImportExport* Champ = FListe[I].second;
  // The entry is removed and inserted again, since a new name may sort elsewhere. The second
  // search must follow the removal, which shifts later positions. If the new name already exists,
  // its entry takes over the moved field and loses the one it had.
  FListe.erase(FListe.begin() + static_cast<std::ptrdiff_t>(I));
  const size_t J = Chercher(ANewChampSource, Trouve);
  if (Trouve)
    FListe[J].second = Champ;
  else
    FListe.insert(FListe.begin() + static_cast<std::ptrdiff_t>(J), {String(ANewChampSource), Champ});
}

Boolean TCorrespondanceImport::NotifierDonneeImport(StringView AChampSource, const TOptionsFormatImportExport& AFormat,
                                                    String& AData) {
  TChampImport* Champ = GetAssocie(AChampSource);
  if (Champ == nullptr) return false;
  // Errors of the engine pass unchanged; others derived from Exception are wrapped with the column
  // name, which makes them an EExceptionImportExport that LancerImport reports for the tuple
  // before going on. The more derived type must be caught first.
  try {
    Champ->SetFrom(AData, AFormat, FAutoCorrection);
  } catch (const EExceptionImportExport&) {
    throw;
  } catch (const Exception& E) {
    throw EWrappeurExceptionChampImportExport(E.Message(), String(AChampSource));
  }
  return true;
}

// True when the field itself or a descendant at any depth is associated with a source column.
Boolean TCorrespondanceImport::ConcerneChamp(const TChampImportExport* AChamp) const {
  if (AChamp == nullptr) return false;
  for (const auto& E : FListe)
    if (E.second == AChamp) return true;
  for (const TChampImportExport* S : AChamp->GetListeSousChamps())
    if (ConcerneChamp(S)) return true;
  return false;
}

// Tells whether the associations made so far oblige this field to have one. A required field is
// needed only if its parent is needed too. For an optional Adresse with required Ville and
// optional Rue, nothing is needed at first; once Rue is associated, Adresse becomes needed, and so
// does Ville.
Boolean TCorrespondanceImport::RequiertChamp(const TChampImportExport* AChamp) const {
  if (AChamp == nullptr) return false;
  const TChampImportExport* P = AChamp->PereComposite();
  if (AChamp->EstObligatoire()) return P == nullptr || RequiertChamp(P);
  if (AChamp->EstComposite()) {
    if (ConcerneChamp(AChamp) && AChamp->AUnFilsDirectObligatoire()) return true;
    if (P == nullptr || P->AUnFilsDirectObligatoire()) return false;
    return P->EstObligatoire() && !ConcerneChamp(P);
  }
  // An optional leaf is needed only as one of the alternatives of a needed composite that has no
  // required child.
  return P != nullptr && RequiertChamp(P) && !P->AUnFilsDirectObligatoire();
}

Boolean TCorrespondanceImport::ChampEstManquant(const TChampImportExport* AChamp) const {
  Boolean Resultat = RequiertChamp(AChamp) && !ConcerneChamp(AChamp);
  const TChampImportExport* P = AChamp == nullptr ? nullptr : AChamp->PereComposite();
  // Where any one alternative is enough, an associated sibling already satisfies the parent, so
  // this field is no longer missing.
  if (Resultat && P != nullptr && RequiertChamp(P) && !P->AUnFilsDirectObligatoire()) Resultat = !ConcerneChamp(P);
  return Resultat;
}

// Writes the field's own name, not its path. ChargerCorrespondance finds it by name, so if two
// fields share a name, the first in tree order is associated on reloading.
void TCorrespondanceImport::Sauvegarder(TProprietes& AProprietes) const {
  for (const auto& E : FListe)
    AProprietes.Ajouter(E.first, TProprietes::TypeValeurProp::DepuisString(E.second ? StringView(E.second->Nom()) : StringView()));
}

void TCorrespondanceExport::AjouterChampAExporter(TChampExport* AChamp) {
  if (AChamp == nullptr) return;
  // Removing the field first prevents duplicates and means that adding it again moves it to the
  // end of the export order.
  SupprimerChampAExporter(AChamp);
  FListe.emplace_back(AChamp->Nom(), AChamp);
}

void TCorrespondanceExport::SupprimerChampAExporter(TChampExport* AChamp) {
  std::erase_if(FListe, [AChamp](const auto& E) { return E.second == AChamp; });
}

TChampExport* TCorrespondanceExport::GetChampExport(Integer APosition) const {
  if (APosition < 0 || APosition >= NbChampsSources()) return nullptr;
  return static_cast<TChampExport*>(FListe[static_cast<size_t>(APosition)].second);
}

void TCorrespondanceExport::InitialiserArbre(const TOptionsFormatImportExport& AFormat) {
  for (auto& E : FListe)
    if (E.second) E.second->Initialiser(AFormat);
  if (AFormat.FOptionListe != tfelUneParColonne) return;
  // The test precedes the decrement, so the unsigned index visits 2, 1, 0 for three entries and
  // ends without wrapping.
  for (size_t I = FListe.size(); I-- > 0;) {
    TChampImportExport* Champ = FListe[I].second;
    if (Champ == nullptr || !Champ->EstCompositeRemplacable()) continue;
    std::vector<std::pair<String, TChampImportExport*>> Sous;
    // The sub-fields take the composite's place, in their own order and labelled by path. They
    // must be TChampExport objects, because GetChampExport casts the entries without a check.
    for (TChampImportExport* S : Champ->GetListeSousChamps()) {
      S->Initialiser(AFormat);
      Sous.emplace_back(S->GetPath(), S);
    }
    FListe.erase(FListe.begin() + static_cast<std::ptrdiff_t>(I));
    FListe.insert(FListe.begin() + static_cast<std::ptrdiff_t>(I), Sous.begin(), Sous.end());
    // Only the replaceable composite nearest the end of the list is expanded; earlier ones stay
    // whole.
    break;
  }
}

// Shares its cursor with GetNextDonneeExport, so InitialiserParcoursArbre must be called between a
// pass over the column names and a pass over the data, and again before each further pass.
Boolean TCorrespondanceExport::GetNextNomColonne(TChampExport*& AChamp, String& ANomColonne) {
  if (FIdxSousChamp < 0 || FIdxSousChamp >= NbChampsSources()) {
    AChamp = nullptr;
    ANomColonne.clear();
    return false;
  }
  AChamp = GetChampExport(FIdxSousChamp++);
  ANomColonne = AChamp ? AChamp->GetNomColonne() : String();
  return true;
}

Boolean TCorrespondanceExport::GetNextDonneeExport(const TOptionsFormatImportExport& AFormat, TChampExport*& AChamp,
                                                   String& AData) {
  if (FIdxSousChamp < 0 || FIdxSousChamp >= NbChampsSources()) return false;
  AChamp = GetChampExport(FIdxSousChamp);
  if (AChamp == nullptr) throw EChampExportVide(String());
  try {
    AChamp->GetAs(AData, AFormat);
  } catch (const EExceptionImportExport&) {
    throw;
  } catch (const Exception& E) {
    throw EWrappeurExceptionChampImportExport(E.Message(), AChamp->Nom());
  }
  // The cursor moves only after the value has been obtained. After an exception it still points at
  // the failing field, and the next tuple needs InitialiserParcoursArbre to start from the first
  // column.
  ++FIdxSousChamp;
  return true;
}

// ---- Sources ---------------------------------------------------------------------------------

String TSourceImport::GetChampSource(Integer APosition) const {
  if (APosition < 0 || APosition >= FChampSource.Count()) return {};
  return FChampSource.GetElement(APosition);
}

// ---- Imports and exports -----------------------------------------------------------------------

TImportExport::~TImportExport() {
  for (TChampImportExport* C : FChamps) delete C;
}

Boolean TImportExport::ValiderCorrespondance(const TCorrespondanceImport& ACorresp, const TypeHandlerImportExport& AHandlerErreur) {
  // The rule is the one used for values, with "has a source column" in place of "is filled", so a
  // mapping can be judged before any tuple is read.
  const TPredicatChamp EstAssocie = [&ACorresp](TChampImportExport* C) { return !ACorresp.ChampSourceOf(C).empty(); };
  Boolean Resultat = true;
  for (TChampImportExport* T : FChamps)
    if (!VerifierObligations(T, EstAssocie, AHandlerErreur)) {
      Resultat = false;
      // Without a handler the first failure settles the answer; with one, the remaining root
      // fields are still checked so that their faults are reported too.
      if (!AHandlerErreur) break;
    }
  if (!Resultat) Signaler(AHandlerErreur, CVIE_Correspondance, const_cast<TCorrespondanceImport*>(&ACorresp), nullptr, 0);
  return Resultat;
}

// The import or export takes ownership. A field already present keeps its position and is not
// added again, which also keeps the destructor from deleting it twice.
Integer TImportExport::AjouterChamp(TChampImportExport* AChamp) {
  const auto I = std::find(FChamps.begin(), FChamps.end(), AChamp);
  if (I != FChamps.end()) return static_cast<Integer>(I - FChamps.begin());
  FChamps.push_back(AChamp);
  return static_cast<Integer>(FChamps.size()) - 1;
}

Integer TImportExport::GetNbChampsEtSousChamps() const {
  Integer N = 0;
  for (const TChampImportExport* C : FChamps) N += C->GetNbChamps();
  return N;
}

void TImportExport::InitialiserChamps() {
  for (TChampImportExport* C : FChamps) C->InitialiserValeur();
}

TChampImportExport* TImportExport::ChercherChampParPath(StringView APath) const {
  const size_t Tilde = APath.find(u'~');
  const StringView Premier = APath.substr(0, Tilde);
  const StringView Reste = Tilde == StringView::npos ? StringView() : APath.substr(Tilde + 1);
  // Only the first root field of that name is searched. With no separator in the path, the
  // remainder is empty and GetSousChamp returns the root field itself.
  for (TChampImportExport* C : FChamps)
    if (NomsEgaux(C->Nom(), Premier)) return C->GetSousChamp(Reste);
  return nullptr;
}

TChampImportExport* TImportExport::ChercherChampParNomRef(StringView ANom) const { return ChercherParNomRef(FChamps, ANom); }

String TImportExport::GetPathChampParNomRef(StringView ANom) const {
  const TChampImportExport* C = ChercherChampParNomRef(ANom);
  return C ? C->GetPath() : String();
}

void TImportExport::ChargerCorrespondance(TCorrespondanceImport& ACorresp, const TProprietes& AProprietes) const {
  ACorresp.Vider();
  for (Integer I = 0; I < AProprietes.NbProprietes(); ++I) {
    String Nom;
    TProprietes::TypeValeurProp Valeur;
    AProprietes.GetPropNumero(I, Nom, Valeur);
    if (Valeur.TypeProp != TProprietes::tvString) continue;
    // A name that matches no import field gives a null association, so the source column is kept
    // in the list without a field.
    ACorresp.Associer(Nom, dynamic_cast<TChampImport*>(ChercherChampParNomRef(Valeur.VersString())));
  }
}

// An unknown path gives null, whereas a field found but not of the import kind raises
// EInvalidCast.
TChampImport* TImport::GetChampParPath(StringView APath) const {
  TChampImportExport* C = ChercherChampParPath(APath);
  if (C == nullptr) return nullptr;
  auto* Champ = dynamic_cast<TChampImport*>(C);
  if (Champ == nullptr) throw EInvalidCast(u"Transtypage de classe incorrect");
  return Champ;
}

Boolean TImport::ValiderChampsObligatoires(const TypeHandlerImportExport& AHandlerErreur, Integer /*ANumeroTuple*/) {
  Boolean Resultat = true;
  for (TChampImportExport* T : FChamps)
    if (!T->ObligationsValeursValidees(AHandlerErreur)) {
      Resultat = false;
      if (!AHandlerErreur) break;
    }
  return Resultat;
}

// Returns the number of accepted tuples, while N numbers the tuples read, failed ones included.
// With five tuples, the second unreadable and the fourth refused by ValiderTuple, the handler
// receives numbers 2 and 4 and the result is 3.
Integer TImport::LancerImport(TSourceImport& ASource, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport& AHandlerErreur) {
  Integer Resultat = 0;
  try {
    InitialiserImport(ACorresp);
    ASource.InitialiserSource();
    Integer N = 0;
    while (ASource.ProchainTupleImport()) {
      ++N;
      // This call and the reset below stand outside the inner try, so an exception from either
      // ends the whole run instead of costing one tuple.
      PreparerTuple(N, ASource, ACorresp);
      // The reset must precede the reading: a column absent from this tuple would otherwise leave
      // its field with the previous tuple's value.
      InitialiserChamps();
      try {
        ASource.ImporterTuple(ACorresp);
      } catch (const EExceptionImportExport& E) {
        Signaler(AHandlerErreur, CVIE_ImportTuple, this, &E, N);
        continue;
      }
      if (!ValiderChampsObligatoires(AHandlerErreur, N)) {
        Signaler(AHandlerErreur, CVIE_ChampsObligatoiresTuple, &ASource, nullptr, N);
        continue;
      }
      if (ValiderTuple(N, ACorresp, AHandlerErreur))
        ++Resultat;
      else
        Signaler(AHandlerErreur, CVIE_TupleRefuse, &ASource, nullptr, N);
    }
    // Runs once after the last tuple, even when some or all were rejected; an implementation that
    // wants all or nothing has to keep track of that itself.
    ValiderEtTransfererImport(AHandlerErreur, ACorresp);
  } catch (...) {
    // The closing calls also run when InitialiserImport or InitialiserSource failed, so
    // TerminerSource and TerminerImport must cope with a start that was not completed.
    ASource.TerminerSource();
    TerminerImport();
    throw;
  }
  // Placed after the try block, so that an exception from one of these closing calls does not lead
  // to a second round of them.
  ASource.TerminerSource();
  TerminerImport();
  return Resultat;
}

TChampExport* TExport::GetChampParPath(StringView APath) const {
  TChampImportExport* C = ChercherChampParPath(APath);
  if (C == nullptr) return nullptr;
  auto* Champ = dynamic_cast<TChampExport*>(C);
  if (Champ == nullptr) throw EInvalidCast(u"Transtypage de classe incorrect");
  return Champ;
}

TChampExport* TExport::GetChampParNomRef(StringView ANomRef) const {
  TChampImportExport* C = ChercherChampParNomRef(ANomRef);
  if (C == nullptr) return nullptr;
  auto* Champ = dynamic_cast<TChampExport*>(C);
  if (Champ == nullptr) throw EInvalidCast(u"Transtypage de classe incorrect");
  return Champ;
}

// An N outside the list raises the standard out-of-range exception from GetChamp, before the kind
// of field is examined.
TChampExport* TExport::GetChampExport(Integer N) const {
  auto* Champ = dynamic_cast<TChampExport*>(GetChamp(N));
  if (Champ == nullptr) throw EInvalidCast(u"Transtypage de classe incorrect");
  return Champ;
}

Integer TExport::LancerExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp, const TypeHandlerImportExport& AHandlerErreur,
                              IProgressionEtapes* AProgression) {
  FProgression = AProgression;
  // FixerPositionProgression advances by the difference from the position shown last, so each run
  // must start from zero: going from 4 to 7 advances by 3.
  FPositionMontree = 0;
  Integer Resultat = 0;
  Integer Commences = 0;
  try {
    InitialiserExport(ACible);
    ACible.InitialiserCible(ACorresp);
    for (;;) {
      if (!ProchainTupleExport(ACible, ACorresp)) break;
      // The limit counts tuples started, failed ones included, and -1 means no limit. The test
      // comes after ProchainTupleExport, so with a limit of 2 a third tuple is requested and then
      // left unwritten.
      if (FNombreTuple != -1 && Commences >= FNombreTuple) break;
      FixerPositionProgression(FProgression, FPositionMontree, FCptData);
      ++Commences;
      try {
        ACible.ExporterTuple(ACorresp);
        // Reached only if the target raised nothing, so the result counts written tuples, while
        // the handler receives the rank among those started.
        ++Resultat;
      } catch (const EExceptionImportExport& E) {
        Signaler(AHandlerErreur, CVIE_ExportTuple, this, &E, Commences);
      }
    }
  } catch (...) {
    ACible.TerminerCible();
    TerminerExport();
    throw;
  }
  ACible.TerminerCible();
  TerminerExport();
  return Resultat;
}

}  // namespace qv
