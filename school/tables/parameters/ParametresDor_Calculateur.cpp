/*
 * Changes the calculator's settings through setters that check their index, describe the change as
 * named parameters and hand ModifierGroupe or ModifierValeur the value to store. The Rejouer
 * functions take the opposite path: they read those names from a dictionary, complete what is
 * absent with the object's current values, and call the same setter. The names and their number
 * types must therefore agree between a setter and its replay. The second half is independent of
 * this: sorted date sets, whose lookups rest on ascending order, and the pair of sets by half-day
 * that is written to and read from a formatter.
 */
#include "school/tables/parameters/ParametresDor_Calculateur.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"

#include <algorithm>

#include "core/base/Exception.h"
#include "tables/DictionnaireParametres.h"
#include "school/tables/parameters/AideParametresVlt.h"
#include "school/tables/parameters/Type_GenreRessource.h"
#include "school/tables/parameters/Type_JoursSemaine.h"
#include "school/tables/parameters/Type_Support.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresCalculateur, TParametresBase)
QV_DEFINIR_CLASSE(TArrayDemiJourOfTDateTime, TObjetSerialisable)

namespace {
// Bounds both the check on a criterion and the loop that sets them all, so valid indexes run from
// 0 to 10.
constexpr Integer cNombreGenresOption = 11;

TypeParametresSelonPays PaysCourant() {
  TypeParametresSelonPays L;
  ParametresSelonPays(L);
  return L;
}
}  // namespace

void TParametresCalculateur::InitialiserValeursPropres() {
  FOptionsCalcul = PaysCourant().OptionsCalculDef;
  // Must follow the copy of the country's defaults, which would otherwise overwrite this zero.
  FOptionsCalcul[DemiHeureStupide] = 0;
  // The maximum depends on the grid, so FGrille must be usable before this runs: 8 sequences a day
  // give a LimiteMax of 80, and the three other limits start at 0.
  FInfosPoids = {10 * FGrille->GetSequencesParJour(), 0, 0, 0};
  // Teachers and classes start with the same order of priorities.
  FPrioritesOptimisation.fill({tcoTrous, tcoIsoles, tcoDJLibres});
}

void TParametresCalculateur::SetOptionCalcul(Cardinal ACritere, Integer AValeur) {
  VerifierBorneParametre(ACritere, 0, cNombreGenresOption - 1);
  Integer& Champ = FOptionsCalcul[ACritere];
  if (Champ == AValeur) return;
  const TParametresModification P{CreerParametreCardinal(ACritere, u"GR"), CreerParametreInteger(AValeur, u"VL")};
  ModifierGroupe(cOperationOption, P, 2, 1, [&] { Champ = AValeur; });
}

void TParametresCalculateur::SetOptionsCalcul(const TypeOptions& AValeurs) {
  // Values already in place return early in SetOptionCalcul; the others each make their own
  // ModifierGroupe call rather than one common group.
  for (Integer I = 0; I < cNombreGenresOption; ++I) SetOptionCalcul(static_cast<Cardinal>(I), AValeurs[static_cast<size_t>(I)]);
}

void TParametresCalculateur::SetOptionMultiCalcul(Integer ACritere, Integer ADebut, Integer AFin, Integer APas) {
  VerifierBorneParametre(ACritere, 0, cNombreOptionsMultiCalcul - 1);
  TypeOptionMultiCalcul& Champ = FOptionsMultiCalcul[static_cast<size_t>(ACritere)];
  // The criterion opens the group as its key, and the bounds join it when they differ. Going from
  // 1, 5, 1 to 1, 8, 1 gives CR and FN = 8, without DB or PS.
  TGroupeModifie G(CreerParametreInteger(ACritere, u"CR"));
  G.SiDifferent(Champ.Debut, ADebut, &CreerParametreInteger, u"DB")
      .SiDifferent(Champ.Fin, AFin, &CreerParametreInteger, u"FN")
      .SiDifferent(Champ.Pas, APas, &CreerParametreInteger, u"PS");
  ModifierGroupe(cOperationMultiCalcul, G.Parametres(), G.Nombre(), 2, [&] { Champ = {ADebut, AFin, APas}; });
}

void TParametresCalculateur::SetIndispANePasAppliquer(const TypeDiagnostics& AValeur) {
  // The set travels as an integer of five bits: the first and the last diagnostics of the table
  // together give 1 + 16 = 17.
  ModifierValeur(FIndispANePasAppliquer, AValeur, cOperationIndisp, [](const TypeDiagnostics& AEnsemble, const String& ANom) {
    return CreerParametreInt64(TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(AEnsemble), ANom);
  });
}

void TParametresCalculateur::SetAssouplissement(Cardinal AGenre, const TypeAssouplissement& AValeur) {
  VerifierBorneParametre(AGenre, aspMaxHoraireProf, aspJoursEcourtesGarantisClasse);
  TypeAssouplissement& Champ = FAssouplissements[AGenre];
  TGroupeModifie G(CreerParametreCardinal(AGenre, u"GR"));
  // The explicit Integer on the next calls widens the Byte and ShortInt members to the type
  // CreerParametreInteger works with; the replay narrows them again with a range check.
  G.SiDifferent(Champ.Actif, AValeur.Actif, &CreerParametreBooleen, u"AC")
      .SiDifferent<Integer>(Champ.NbViolations, AValeur.NbViolations, &CreerParametreInteger, u"NB")
      .SiDifferent<Integer>(Champ.Seuil1, AValeur.Seuil1, &CreerParametreInteger, u"S1")
      .SiDifferent<Integer>(Champ.Seuil2, AValeur.Seuil2, &CreerParametreInteger, u"S2");
  ModifierGroupe(cOperationAssouplissement, G.Parametres(), G.Nombre(), 2, [&] { Champ = AValeur; });
}

void TParametresCalculateur::SetPrioritesOptimisation(Cardinal AType, const TypeListePrioOptim& AValeur) {
  VerifierBorneParametre(AType, ttoProfs, ttoClasses);
  // The three choices are checked before the group is built, so a bad third choice leaves the
  // first two unstored as well. Repeated choices are accepted.
  for (TypeChoixOptim Choix : AValeur) VerifierBorneParametre(Choix, tcoDJLibres, tcoAucun);
  TypeListePrioOptim& Champ = FPrioritesOptimisation[AType];
  TGroupeModifie G(CreerParametreInteger(static_cast<Integer>(AType), u"GO"));
  static const char16_t* const cNoms[] = {u"P1", u"P2", u"P3"};
  for (size_t I = 0; I < 3; ++I) G.SiDifferent<Integer>(Champ[I], AValeur[I], &CreerParametreInteger, cNoms[I]);
  ModifierGroupe(cOperationPriorites, G.Parametres(), G.Nombre(), 2, [&] { Champ = AValeur; });
}

void TParametresCalculateur::SetEtalerCoursSurSemaineAuto(Boolean AValeur) {
  const TypeParametresSelonPays Pays = PaysCourant();
  const TypeOptionsSecondairesEtalementCours& Secondaires = Pays.OptionsSecondairesEtalementCours;
  // The secondary values apply when the flag equals the country's EtatCoche, not simply when it is
  // true: with EtatCoche false, passing false selects them and passing true brings back the
  // defaults.
  const Boolean Secondaire = AValeur == Secondaires.EtatCoche;
  SetOptionCalcul(Regroupement, Secondaire ? Secondaires.Regroupement : Pays.OptionsCalculDef[Regroupement]);
  SetOptionCalcul(JourneeLibre, Secondaire ? Secondaires.JourneeLibre : Pays.OptionsCalculDef[JourneeLibre]);
}

namespace {
TParametresCalculateur& CalculateurRejoue(TParametresBase& A) { return static_cast<TParametresCalculateur&>(A); }

// An Integer of a command that must fit the field's type.
template <class T>
T EntierBorne(Integer AValeur) {
  // Checked before the cast, which would otherwise wrap silently: 300 read for a Byte raises an
  // error instead of becoming 44.
  VerifierBorneParametre(AValeur, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
  return static_cast<T>(AValeur);
}
}  // namespace

void TParametresCalculateur::RejouerOptionMultiCalcul(TParametresBase& A, const TDictionnaireParametres& P) {
  TParametresCalculateur& C = CalculateurRejoue(A);
  const Integer Critere = P.GetInteger(u"CR");
  // The setter checks this too, but the array is indexed on the next line, before the setter is
  // reached, and std::array does not check its index.
  VerifierBorneParametre(Critere, 0, cNombreOptionsMultiCalcul - 1);
  // Starts from a copy of the current values because the command carries just the bounds that
  // changed; a name absent from the dictionary leaves its member as it is.
  TypeOptionMultiCalcul L = C.GetOptionsMultiCalcul()[static_cast<size_t>(Critere)];
  P.TryGetInteger(u"DB", L.Debut);
  P.TryGetInteger(u"FN", L.Fin);
  P.TryGetInteger(u"PS", L.Pas);
  C.SetOptionMultiCalcul(Critere, L.Debut, L.Fin, L.Pas);
}

void TParametresCalculateur::RejouerIndispANePasAppliquer(TParametresBase& A, const TDictionnaireParametres& P) {
  CalculateurRejoue(A).SetIndispANePasAppliquer(TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(P.GetInt64(String())));
}

void TParametresCalculateur::RejouerAssouplissement(TParametresBase& A, const TDictionnaireParametres& P) {
  TParametresCalculateur& C = CalculateurRejoue(A);
  const Cardinal Genre = P.GetCardinal(u"GR");
  VerifierBorneParametre(Genre, aspMaxHoraireProf, aspJoursEcourtesGarantisClasse);
  TypeAssouplissement L = C.GetAssouplissements()[Genre];
  // Shared by the three reads below; it is used solely after a successful TryGetInteger, so it
  // needs no initial value.
  Integer Valeur;
  P.TryGetBoolean(u"AC", L.Actif);
  if (P.TryGetInteger(u"NB", Valeur)) L.NbViolations = EntierBorne<Byte>(Valeur);
  if (P.TryGetInteger(u"S1", Valeur)) L.Seuil1 = EntierBorne<ShortInt>(Valeur);
  if (P.TryGetInteger(u"S2", Valeur)) L.Seuil2 = EntierBorne<ShortInt>(Valeur);
  C.SetAssouplissement(Genre, L);
}

void TParametresCalculateur::RejouerPrioritesOptimisation(TParametresBase& A, const TDictionnaireParametres& P) {
  TParametresCalculateur& C = CalculateurRejoue(A);
  const Integer Type = P.GetInteger(u"GO");
  VerifierBorneParametre(Type, ttoProfs, ttoClasses);
  TypeListePrioOptim L = C.GetPrioritesOptimisation()[static_cast<size_t>(Type)];
  static const char16_t* const cNoms[] = {u"P1", u"P2", u"P3"};
  for (size_t I = 0; I < 3; ++I) {
    Integer Choix;
    // Two checks in turn: the integer must fit a Byte, then that byte must be a value of the
    // enumeration. Without the first, 256 would be cut to 0 and pass as a valid choice.
    if (P.TryGetInteger(cNoms[I], Choix)) L[I] = EnumerationVerifiee<TypeChoixOptim>(EntierBorne<Byte>(Choix));
  }
  C.SetPrioritesOptimisation(static_cast<Cardinal>(Type), L);
}

// ---------------------------------------------------------------------------------------------

Boolean TypeEnsembleDateTime::Chercher(TDateTime ADate, Integer& APosition) const {
  // The binary search needs ascending dates. In a set of 10, 20, 30, looking for 25 returns false
  // with position 2, which is where Ajouter inserts it.
  const auto Position = std::lower_bound(FDates.begin(), FDates.end(), ADate);
  APosition = static_cast<Integer>(Position - FDates.begin());
  return Position != FDates.end() && *Position == ADate;
}

Boolean TypeEnsembleDateTime::Ajouter(TDateTime ADate) {
  // Dates arriving in ascending order, as Serialiser writes them, are appended without a search. A
  // date equal to the last one fails this test and is found as a duplicate below.
  if (FDates.empty() || FDates.back() < ADate) {
    FDates.push_back(ADate);
    return true;
  }
  Integer Position;
  if (Chercher(ADate, Position)) return false;
  FDates.insert(FDates.begin() + Position, ADate);
  return true;
}

Boolean TypeEnsembleDateTime::Enlever(TDateTime ADate) {
  Integer Position;
  if (!Chercher(ADate, Position)) return false;
  FDates.erase(FDates.begin() + Position);
  return true;
}

Boolean TypeEnsembleDateTime::Contient(TDateTime ADate) const {
  Integer Position;
  return Chercher(ADate, Position);
}

Integer TypeEnsembleDateTime::PositionVerifiee(Integer APosition) const {
  // With 3 dates, -1 becomes 2, the last one, while -4 becomes -1 and is refused. On an empty set
  // the range is 0 to -1, so no position passes.
  const Integer Position = APosition < 0 ? Nombre() + APosition : APosition;
  VerifierBorneParametre(Position, 0, Nombre() - 1);
  return Position;
}

TDateTime TypeEnsembleDateTime::Get(Integer APosition) const { return FDates[static_cast<size_t>(PositionVerifiee(APosition))]; }

TDateTime TypeEnsembleDateTime::Extraire(Integer APosition) {
  const Integer Position = PositionVerifiee(APosition);
  // Copied before the erase, which removes the element from the vector.
  const TDateTime L = FDates[static_cast<size_t>(Position)];
  FDates.erase(FDates.begin() + Position);
  return L;
}

void TypeEnsembleDateTime::Inserer(Integer APosition, TDateTime ADate) {
  // Nombre() itself is accepted here, unlike in PositionVerifiee: it inserts at the end. Negative
  // positions are not counted from the end.
  VerifierBorneParametre(APosition, 0, Nombre());
  FDates.insert(FDates.begin() + APosition, ADate);
}

void TypeEnsembleDateTime::Supprimer(Integer APosition, Integer ANombre) {
  VerifierBorneParametre(APosition, 0, Nombre());
  // Relies on the check above to keep the upper bound from going negative. With 5 dates and
  // position 3, ANombre may be 0 to 2, and 0 removes nothing.
  VerifierBorneParametre(ANombre, 0, Nombre() - APosition);
  FDates.erase(FDates.begin() + APosition, FDates.begin() + APosition + ANombre);
}

Boolean TArrayDemiJourOfTDateTime::Modifier(Cardinal ADemiJournee, Boolean AAjouter, TDateTime ADate) {
  VerifierBorneParametre(ADemiJournee, Matin, ApresMidi);
  TypeEnsembleDateTime& Ensemble = FEnsembles[ADemiJournee];
  return AAjouter ? Ensemble.Ajouter(ADate) : Ensemble.Enlever(ADate);
}

void TArrayDemiJourOfTDateTime::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  for (const TypeEnsembleDateTime& Ensemble : FEnsembles) {
    AFormatter->EcrireInteger(Ensemble.Nombre());
    for (TDateTime Date : Ensemble.Dates()) AFormatter->EcrireDateTime(Date);
  }
}

void TArrayDemiJourOfTDateTime::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  for (TypeEnsembleDateTime& Ensemble : FEnsembles) {
    // Emptied first so that the dates read replace the old ones instead of joining them.
    Ensemble.Initialiser();
    Integer Nombre = 0;
    AFormatter->LireInteger(Nombre);
    if (Nombre < 0) throw EReadError(u"Nombre de dates négatif");
    // Each date is read before it is kept: a count beyond the data stops at the read error.
    for (Integer I = 0; I < Nombre; ++I) {
      TDateTime Date = 0;
      AFormatter->LireDateTime(Date);
      Ensemble.Ajouter(Date);
    }
  }
}

// A failed read leaves as an exception, so the result is true whenever the call returns.
Boolean TArrayDemiJourOfTDateTime::LireDepuis(IFormatter* AFormatter) {
  Deserialiser(AFormatter, nullptr);
  return true;
}

Boolean TArrayDemiJourOfTDateTime::EcrireDans(IFormatter* AFormatter) {
  Serialiser(AFormatter, nullptr);
  return true;
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresCalculateur)

}  // namespace qv
