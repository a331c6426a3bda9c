/*
 * Keeps the absence settings and records their changes under operations 1 to 3. The two plain
 * values go through ModifierValeur, while a closing date edits a set and records its own command.
 * GetOperations ties the same numbers to the setters that replay them, so both sides must change
 * together.
 */
#include "school/tables/core/ParametresDor_DEP.h"

#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/core/AideParametresVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresDEP, TParametresBase)

void TParametresDEP::InitialiserValeurs() {
  // A fraction of a day: 2.0 / 24 is about 0.0833, or two hours.
  FSeuilDEP = 2.0 / 24;
  // A base emptied or created keeps no closing day of the base held before.
  FJoursFermeture.Vider();
  FNbDemiJourneesOuvrees = 0;
}

void TParametresDEP::SetSeuilDEP(Double AValeur) { ModifierValeur(FSeuilDEP, AValeur, 1, &CreerParametreReal); }

void TParametresDEP::SetJourFermeture(Cardinal ADemiJournee, TDateTime ADate, Boolean AAjouter) {
  // Checked before AvantModification, so an index other than 0 or 1 raises with the set untouched.
  VerifierBorneParametre(ADemiJournee, Matin, ApresMidi);
  AvantModification();
  FJoursFermeture.Modifier(ADemiJournee, AAjouter, ADate);
  EnregistrerCommandeParametres(*this, 2,
                                {CreerParametreCardinal(ADemiJournee, u"DJ"), CreerParametreDateTime(ADate, u"JO"),
                                 CreerParametreBooleen(AAjouter, u"OA")});
}

void TParametresDEP::SetNbDemiJourneesOuvrees(Integer AValeur) {
  ModifierValeur(FNbDemiJourneesOuvrees, AValeur, 3, &CreerParametreInteger);
}

std::span<const TOperationParametresBase> TParametresDEP::GetOperations() const {
  using T = TParametresDEP;
  using D = TDictionnaireParametres;
  static constexpr TOperationParametresBase cOperations[] = {
      {1, &RejouerValeur<&T::SetSeuilDEP, &D::GetReal>},
      {2, [](TParametresBase& A, const D& P) {
         // The names must match those written by SetJourFermeture.
         static_cast<T&>(A).SetJourFermeture(P.GetCardinal(u"DJ"), P.GetDateTime(u"JO"), P.GetBoolean(u"OA"));
       }},
      {3, &RejouerValeur<&T::SetNbDemiJourneesOuvrees, &D::GetInteger>}};
  return cOperations;
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresDEP)

}  // namespace qv
