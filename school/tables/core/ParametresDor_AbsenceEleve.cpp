/*
 * Changes the absence options and replays those changes. A setter hands its field, the new value
 * and an operation code to the inherited ModifierValeur; the four templates go together through
 * ModifierGroupe. GetOperations pairs the same codes with functions that read the values back from
 * a parameter dictionary and call the same setter, so a direct change and a replayed one take one
 * path.
 */
#include "school/tables/core/ParametresDor_AbsenceEleve.h"

#include "school/tables/core/FabriqueTablesVlt.h"

#include "school/tables/core/AideParametresVlt.h"
#include "tables/DictionnaireParametres.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresAbsenceEleve, TParametresBase)

namespace {
// The four templates with their keys, in the order of the command's parameters.
struct TModeleCle {
  Cardinal TypeModelesDeMotifInconnu::*Champ;
  const char16_t* Cle;
};
// SetModelesDeMotifInconnu and its replay both walk this table, so a template is written and read
// under the same key. A template without a row here would be neither compared nor put in the
// command.
constexpr TModeleCle cModelesCles[] = {{&TypeModelesDeMotifInconnu::LettreTypeAbsence, u"LTA"},
                                       {&TypeModelesDeMotifInconnu::LettreTypeRetard, u"LTR"},
                                       {&TypeModelesDeMotifInconnu::SMSTypeAbsence, u"STA"},
                                       {&TypeModelesDeMotifInconnu::SMSTypeRetard, u"STR"}};
}  // namespace

// Writes the fields directly, not through the setters, so no operation code is involved. The
// values repeat the member initialisers of the header; a default changed in one place must change
// in the other.
void TParametresAbsenceEleve::InitialiserValeurs() {
  FDemiJourneeBruteBulletin = true;
  FReglementAbsenceAuto = false;
  FModeles = {};
  FPriseEnCompteCoursCalculDansDJ = false;
  FSaisieAbsOuverteAutorisee = false;
  FDureeRetardDefaut = 5;
  FAutorisationProfASupprimerAbsenceVS = false;
  FSaisieAbsDElevesEnStageAutorise = false;
  FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = false;
}

void TParametresAbsenceEleve::SetDemiJourneeBruteBulletin(Boolean AValeur) {
  ModifierValeur(FDemiJourneeBruteBulletin, AValeur, cOperationDemiJourneeBruteBulletin, &CreerParametreBooleen);
}
void TParametresAbsenceEleve::SetReglementAbsenceAuto(Boolean AValeur) {
  ModifierValeur(FReglementAbsenceAuto, AValeur, cOperationReglementAbsenceAuto, &CreerParametreBooleen);
}
// Puts only the templates that differ into the command. Going from {0, 0, 0, 0} to {0, 12, 0, 0}
// gives a single parameter, 12 under "LTR". The whole record is then assigned, which leaves the
// other templates as they were, since they are equal.
void TParametresAbsenceEleve::SetModelesDeMotifInconnu(const TypeModelesDeMotifInconnu& AValeur) {
  TParametresModification L;
  Integer N = 0;
  for (const TModeleCle& M : cModelesCles)
    if (FModeles.*M.Champ != AValeur.*M.Champ) AjouterParametre(L, CreerParametreCardinal(AValeur.*M.Champ, M.Cle), N);
  ModifierGroupe(cOperationModeles, L, N, 1, [&] { FModeles = AValeur; });
}
void TParametresAbsenceEleve::SetPriseEnCompteCoursCalculDansDJ(Boolean AValeur) {
  ModifierValeur(FPriseEnCompteCoursCalculDansDJ, AValeur, cOperationPriseEnCompteCours, &CreerParametreBooleen);
}
void TParametresAbsenceEleve::SetSaisieAbsOuverteAutorisee(Boolean AValeur) {
  ModifierValeur(FSaisieAbsOuverteAutorisee, AValeur, cOperationSaisieAbsOuverte, &CreerParametreBooleen);
}
void TParametresAbsenceEleve::SetDureeRetardDefaut(Cardinal AValeur) {
  ModifierValeur(FDureeRetardDefaut, AValeur, cOperationDureeRetard, &CreerParametreCardinal);
}
void TParametresAbsenceEleve::SetAutorisationProfASupprimerAbsenceVS(Boolean AValeur) {
  ModifierValeur(FAutorisationProfASupprimerAbsenceVS, AValeur, cOperationAutorisationProf, &CreerParametreBooleen);
}
void TParametresAbsenceEleve::SetSaisieAbsDElevesEnStageAutorise(Boolean AValeur) {
  ModifierValeur(FSaisieAbsDElevesEnStageAutorise, AValeur, cOperationSaisieElevesEnStage, &CreerParametreBooleen);
}
// Works on the stored field, while the plain getter answers true whatever is set here; only the
// getter ending in Stockee shows the effect.
void TParametresAbsenceEleve::SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(Boolean AValeur) {
  ModifierValeur(FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ, AValeur, cOperationAbsElevesEnStageDansDJ,
                 &CreerParametreBooleen);
}

std::span<const TOperationParametresBase> TParametresAbsenceEleve::GetOperations() const {
  using P = TParametresAbsenceEleve;
  using D = TDictionnaireParametres;
  // Static storage, because the returned span points into this array and outlives the call.
  static constexpr TOperationParametresBase cOperationsAbsence[] = {
      {cOperationDemiJourneeBruteBulletin, &RejouerValeur<&P::SetDemiJourneeBruteBulletin, &D::GetBoolean>},
      {cOperationReglementAbsenceAuto, &RejouerValeur<&P::SetReglementAbsenceAuto, &D::GetBoolean>},
      {cOperationModeles,
       [](TParametresBase& O, const TDictionnaireParametres& AParametres) {
         auto& LObjet = static_cast<P&>(O);
         // Starts from the templates in force, because the command carries only those that
         // changed: with "LTR" alone, the other three must keep their current values when the full
         // record is set.
         TypeModelesDeMotifInconnu LModeles = LObjet.GetModelesDeMotifInconnu();
         for (const TModeleCle& M : cModelesCles) AParametres.TryGetCardinal(M.Cle, LModeles.*M.Champ);
         LObjet.SetModelesDeMotifInconnu(LModeles);
       }},
      {cOperationPriseEnCompteCours, &RejouerValeur<&P::SetPriseEnCompteCoursCalculDansDJ, &D::GetBoolean>},
      {cOperationSaisieAbsOuverte, &RejouerValeur<&P::SetSaisieAbsOuverteAutorisee, &D::GetBoolean>},
      {cOperationDureeRetard, &RejouerValeur<&P::SetDureeRetardDefaut, &D::GetCardinal>},
      {cOperationAutorisationProf, &RejouerValeur<&P::SetAutorisationProfASupprimerAbsenceVS, &D::GetBoolean>},
      {cOperationSaisieElevesEnStage, &RejouerValeur<&P::SetSaisieAbsDElevesEnStageAutorise, &D::GetBoolean>},
      {cOperationAbsElevesEnStageDansDJ, &RejouerValeur<&P::SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ, &D::GetBoolean>}};
  return cOperationsAbsence;
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresAbsenceEleve)

}  // namespace qv
