#include "school/tables/people/TableDor_Responsable.h"

#include <optional>

#include "common/TableCP_DozeZod.h"
#include "core/base/Chaines.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "tables/TableDor.h"

namespace qv {

void TXiResponsable::InitialiserContenu(TypeResponsable& AEnregistrement) {
  TXiResponsable_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.EstExtrait = true;
  AEnregistrement.DestinataireInfosGenerales = true;
  AEnregistrement.IdPrv = cIdPrvResponsableAucun;
}

TypeModeIndexation TXiResponsable::FiltreIndex1(const TypeResponsable& AEnregistrement) const {
  return AEnregistrement.IdPrv == cIdPrvResponsableAucun ? modeNonUnique : modeUnique;
}

Cardinal TXiResponsable::GetNumeroParIdPrv(Cardinal AIdPrv) const {
  if (AIdPrv == cIdPrvResponsableAucun) return 0;
  return ChercherParCle(*this, FIndexIdPrv, [&](TypeResponsable& L) { L.IdPrv = AIdPrv; });
}

#define QV_LISTE_RESPONSABLES_DE_(Nom, Index, Champ)                                    \
  TCardinalDynArray TXiResponsable::Nom(Cardinal ANumero) const {                      \
    return NumerosParCle(*this, Index, [&](TypeResponsable& L) { L.Champ = ANumero; }); \
  }
QV_LISTE_RESPONSABLES_DE_(GetListeNumerosParAuthentifiant, FIndexAuthentifiant, NumeroAuthentifiant)
QV_LISTE_RESPONSABLES_DE_(GetListeNumerosParAuthentifiantCAS, FIndexAuthentifiantCAS, NumeroAuthentifiantCAS)
QV_LISTE_RESPONSABLES_DE_(GetListeNumerosParAuthentifiantENT, FIndexAuthentifiantENT, NumeroAuthentifiantENT)
QV_LISTE_RESPONSABLES_DE_(GetListeNumerosParCivilite, FIndexCivilite, NumeroCivilite)
QV_LISTE_RESPONSABLES_DE_(GetListeNumerosParCoordonnees, FIndexCoordonnees, NumeroCoordonnees)
QV_LISTE_RESPONSABLES_DE_(GetListeNumerosParProfession, FIndexProfession, NumeroProfession)
QV_LISTE_RESPONSABLES_DE_(GetListeNumerosParSituation, FIndexSituation, NumeroSituation)
#undef QV_LISTE_RESPONSABLES_DE_

TCardinalDynArray TXiResponsable::GetListeNumerosParNomPrenoms(const String& ANom, const String& APrenoms,
                                                               bool ASansCasseNiAccents) const {
  TypeResponsable LCle{};
  if (!ASansCasseNiAccents) {
    LCle.Nom = ANom;
    LCle.Prenoms = APrenoms;
    return ListeNumerosDeCle(FIndexNom, LCle, 2);
  }
  LCle.Nom = NomReduit(ANom);
  LCle.Prenoms = NomReduit(APrenoms);
  TCardinalDynArray R;
  TypeParcoursXi LParcours;
  InitialiserParcoursSurCle(FIndexNom, LCle, 2, LParcours);
  while (Suivant(LParcours)) {
    const TypeResponsable& L = ArticleParcours(LParcours)->FContenu;
    if (ComparerChainesSansCasse(L.Nom, ANom) != 0 || ComparerChainesSansCasse(L.Prenoms, APrenoms) != 0) break;
    R.push_back(LParcours.FNumero);
  }
  return R;
}

Cardinal TXiResponsable::GetNumeroParNomPrenomsCiviliteAdresse(const String& ANom, const String& APrenoms,
                                                               const String& AAdresse1, Cardinal ANumeroCivilite,
                                                               bool ASansCasseNiAccents) const {
  TypeResponsable LCle{};
  LCle.NumeroCivilite = ANumeroCivilite;
  if (!ASansCasseNiAccents) {
    LCle.Nom = ANom;
    LCle.Prenoms = APrenoms;
    for (Cardinal N : ListeNumerosDeCle(FIndexNom, LCle, 3))
      if (ArticleExiste(N) && GetAdresse1(N) == AAdresse1) return N;
    return 0;
  }
  LCle.Nom = NomReduit(ANom);
  LCle.Prenoms = NomReduit(APrenoms);
  const String LAdresse = NomReduit(AAdresse1);
  TypeParcoursXi LParcours;
  InitialiserParcoursSurCle(FIndexNom, LCle, 3, LParcours);
  while (Suivant(LParcours)) {
    const TypeResponsable& L = ArticleParcours(LParcours)->FContenu;
    if (ChainesDifferentesSansCasseNiAccents(L.Nom, ANom) || ChainesDifferentesSansCasseNiAccents(L.Prenoms, APrenoms) ||
        L.NumeroCivilite != ANumeroCivilite)
      break;
    if (!ChainesDifferentesSansCasseNiAccents(GetAdresse1(LParcours.FNumero), LAdresse)) return LParcours.FNumero;
  }
  return 0;
}

TCardinalDynArray TXiResponsable::GetListeNumerosParVille(Cardinal ANumeroVille) const {
  TCardinalDynArray R;
  TypeParcoursXi LParcours;
  InitialiserParcours(LParcours);
  while (Suivant(LParcours))
    if (GetNumeroVille(LParcours.FNumero) == ANumeroVille) R.push_back(LParcours.FNumero);
  return R;
}

Integer TXiResponsable::GetNombreDelegues() const {
  Integer R = 0;
  TypeParcoursXi LParcours;
  InitialiserParcours(LParcours);
  while (Suivant(LParcours))
    if (ArticleParcours(LParcours)->FContenu.EstDelegue) ++R;
  return R;
}

bool TXiResponsable::EstResponsableDelegue(Cardinal ANumero) const {
  const TArticle<TypeResponsable>* A;
  return ChercherArticle(ANumero, A) && A->FContenu.EstDelegue;
}

void TXiResponsable::GetCoordonnees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) const {
  const TArticle<TypeResponsable>* A;
  LireCoordonneesOuDefaut(FCoordonnees, ChercherArticle(ANumero, A) ? A->FContenu.NumeroCoordonnees : 0, ACoordonnees);
}

namespace {

// The address record of guardian ANumero where it lies in ACoordonnees; else (no such guardian,
// no record) AVide made and filled as GetCoordonnees fills it. A whole-school walk reads one
// field of each guardian's address without copying the record's texts, nor making an empty
// record for a guardian that has one.
const TypeCoordonnees& CoordonneesLues(const TXiResponsable& AResponsables, const TXiCoordonnees* ACoordonnees,
                                       Cardinal ANumero, std::optional<TypeCoordonnees>& AVide) {
  const TArticle<TypeResponsable>* R;
  const TArticle<TypeCoordonnees>* C;
  if (ACoordonnees && AResponsables.ChercherArticle(ANumero, R) && R->FContenu.NumeroCoordonnees != 0 &&
      ACoordonnees->ChercherArticle(R->FContenu.NumeroCoordonnees, C))
    return C->FContenu;
  AResponsables.GetCoordonnees(ANumero, AVide.emplace());
  return *AVide;
}

}  // namespace

#define QV_CHAMP_COORDONNEES_(TypeR, Nom, Champ)                         \
  TypeR TXiResponsable::Nom(Cardinal ANumero) const {                     \
    std::optional<TypeCoordonnees> L;                                     \
    return CoordonneesLues(*this, FCoordonnees, ANumero, L).Champ;        \
  }
QV_CHAMP_COORDONNEES_(String, GetAdresse1, Adresse1)
QV_CHAMP_COORDONNEES_(String, GetAdresse2, Adresse2)
QV_CHAMP_COORDONNEES_(String, GetAdresse3, Adresse3)
QV_CHAMP_COORDONNEES_(String, GetAdresse4, Adresse4)
QV_CHAMP_COORDONNEES_(String, GetCodePostal, CodePostal)
QV_CHAMP_COORDONNEES_(bool, SMSAutorise, SMSAutorise)
QV_CHAMP_COORDONNEES_(bool, EmailAutorise, EmailAutorise)
QV_CHAMP_COORDONNEES_(bool, CourrierPapierAutorise, CourrierPapierAutorise)
QV_CHAMP_COORDONNEES_(bool, AdressePrivee, AdressePrivee)
#undef QV_CHAMP_COORDONNEES_

// The town and country of a guardian without address record are 0, whatever the address
// table's defaults.
Cardinal TXiResponsable::GetNumeroVille(Cardinal ANumero) const {
  const TArticle<TypeResponsable>* A;
  TypeCoordonnees L;
  if (!FCoordonnees || !ChercherArticle(ANumero, A) || !FCoordonnees->LireArticle(A->FContenu.NumeroCoordonnees, L)) return 0;
  return L.NumeroVille;
}

Cardinal TXiResponsable::GetNumeroPays(Cardinal ANumero) const {
  const TArticle<TypeResponsable>* A;
  TypeCoordonnees L;
  if (!FCoordonnees || !ChercherArticle(ANumero, A) || !FCoordonnees->LireArticle(A->FContenu.NumeroCoordonnees, L)) return 0;
  return L.NumeroPays;
}

bool TXiResponsable::AvecTelephonePortable(Cardinal ANumero) const {
  TypeCoordonnees L;
  GetCoordonnees(ANumero, L);
  return !Trim(L.TelephonePortable.Numero).empty();
}

bool TXiResponsable::AdresseDifferente(Cardinal ANumero1, Cardinal ANumero2) const {
  std::optional<TypeCoordonnees> VideA, VideB;
  const TypeCoordonnees& A = CoordonneesLues(*this, FCoordonnees, ANumero1, VideA);
  const TypeCoordonnees& B = CoordonneesLues(*this, FCoordonnees, ANumero2, VideB);
  auto Differe = [](const String& X, const String& Y) { return !Y.empty() && ChainesDifferentesSansCasseNiAccents(X, Y); };
  return Differe(A.Adresse1, B.Adresse1) || Differe(A.Adresse2, B.Adresse2) || Differe(A.CodePostal, B.CodePostal) ||
         (B.NumeroVille != 0 && B.NumeroVille != A.NumeroVille);
}

}  // namespace qv
