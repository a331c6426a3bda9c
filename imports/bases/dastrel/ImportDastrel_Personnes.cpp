// The rules of the people: a student of the teacher-edition base is found again, never created,
// and carries his roll-call flag and, when the owner may enter general appraisals, his
// attestations back onto the served student.
#include "imports/bases/dastrel/ImportDastrelTable.h"
#include <algorithm>

#include "core/base/Format.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/core/ServiceProfesseur.interface.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"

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

  // Teachers: by name and first name, else by ident. The owner's served record takes the greater
  // generation of the two; an owner the served base lacks is created from his names; any other
  // teacher is paired with what was found, 0 otherwise. The teacher-edition password is not
  // carried over: the stream's identity is not the logged-in teacher's proof.
  TRegleImportDastrel LProf;
  LProf.FTable = &TXiProfesseur::Classe();
  LProf.FChampsCle = {u"Nom", u"Prenom"};
  LProf.FMemeIdent = true;
  LProf.FPaire = pidSiPasErreur;
  LProf.FEResultatPasse = false;
  auto EstProprietaire = [](TImportDastrelTable& I, const TypeProfesseur& P) {
    if (I.Contexte().FIdentProprietaireDastrel == 0)
      throw EResultat(TRef<IResultat>(Construire<TErreur>(true, String(u"Professeur propriétaire non trouvé dans la base Dastrel"))));
    return P.Ident == I.Contexte().FIdentProprietaireDastrel;
  };
  LProf.FApresTrouve = [EstProprietaire](TImportDastrelTable& I, Cardinal N, const void* A) {
    const TypeProfesseur& P = EnregistrementDastrel<TypeProfesseur>(A);
    if (!EstProprietaire(I, P)) return;
    TypeProfesseur LServi = static_cast<TXiProfesseur*>(I.GetXiObjDest())->Lire(N);
    // Only a greater generation changes him: an unchanged base changes nothing.
    if (P.NumeroGeneration <= LServi.NumeroGeneration) return;
    LServi.NumeroGeneration = P.NumeroGeneration;
    // A refused change leaves the served teacher as he is.
    try {
      GetServiceProfesseur(I.GetListeProxies())->ModifierSurModele(N, LServi, false);
    } catch (const Exception&) {
    }
  };
  LProf.FCreer = [EstProprietaire](TImportDastrelTable& I, const void* A) {
    const TypeProfesseur& P = EnregistrementDastrel<TypeProfesseur>(A);
    if (!EstProprietaire(I, P)) return Cardinal{0};
    Cardinal N = 0;
    try {
      GetServiceProfesseur(I.GetListeProxies())->Creer(P.Nom, P.Prenom, N);
    } catch (const Exception&) {
      N = 0;
    }
    return N;
  };
  R.push_back(std::move(LProf));
  return R;
}

}  // namespace qv
