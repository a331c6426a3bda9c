// The rules of the people: a student of the teacher-edition base is found again, never created,
// and carries his roll-call flag and, when the owner may enter general appraisals, his
// attestations back onto the served student.
#include "imports/bases/dastrel/ImportDastrelTable.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

std::vector<TRegleImportDastrel> ReglesImportDastrelPersonnes() {
  std::vector<TRegleImportDastrel> R;
  TRegleImportDastrel LEleve;
  LEleve.FTable = &TXiEleve::Classe();
  // Name, first name and birth date; else the national number, else the SCONET ident (each when
  // the teacher-edition student has one); else the same ident.
  LEleve.FChampsCle = {u"Nom", u"Prenom", u"InfoNaissance.Date"};
  LEleve.FAutresCles = {{u"NumeroNational"}, {u"IdentSconet"}};
  LEleve.FMemeIdent = true;
  LEleve.FPaire = pidSiTrouve;
  LEleve.FEResultatPasse = false;
  LEleve.FApresTrouve = [](TImportDastrelTable& I, Cardinal N, const void* A) {
    const TypeEleve& E = *static_cast<const TypeEleve*>(A);
    const TContexteImportDastrel& C = I.Contexte();
    TRef<IServiceEleve> LService = GetServiceEleve(I.GetListeProxies());
    if (C.FModificationAppelAutorisee) LService->ModifierAppel(N, E.Appel);
    if (C.FNumeroProprietaire == 0 || !C.FProprietaireSaisieAppGenerale) return;
    // A refused attestation leaves the served one as it is.
    try {
      if (static_cast<Byte>(E.ASSR1) != 0) LService->ModifierASSR1(N, E.ASSR1);
    } catch (const Exception&) {
    }
    try {
      if (static_cast<Byte>(E.ASSR2) != 0) LService->ModifierASSR2(N, E.ASSR2);
    } catch (const Exception&) {
    }
  };
  R.push_back(std::move(LEleve));
  return R;
}

}  // namespace qv
