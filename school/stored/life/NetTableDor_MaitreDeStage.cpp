#include "school/stored/life/NetTableDor_MaitreDeStage.h"

#include <type_traits>

#include "core/config/JournalEvenements.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/life/ConversionsEntreprises.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"

namespace qv {

void TNetMaitreDeStage::ConvertirNetEnXi(const TypeNetMaitreDeStage& ANet, TypeMaitreDeStage& AXi,
                                         TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  if (AFlag == 0) AXi.EstExtrait = true;
}

void TNetMaitreDeStage::ConvertirXiEnNet(const TypeMaitreDeStage& AXi, TypeNetMaitreDeStage& ANet,
                                         TRef<IErreur>& AErreur, Cardinal, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
}

namespace {

constexpr const char16_t* CLieuAuthentifiant = u"TNetMaitreDeStage.CreerAuthentifiant";

// A login record of the tutor made through the login service from what the old record held, as
// stored; 0 when no services are published or the service refuses (journalled).
Cardinal CreerAuthentifiantMaitreDeStage(const TNetXiDor& T, TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin,
                                         const TypeMotDePasseCrypte* AMotDePasse, Boolean AMasquerMDP) {
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  TXiAuthentifiant* Table = T.TableDeBase<TXiAuthentifiant>();
  if (!Services || !Table) return 0;
  TypeAuthentifiant A;
  Table->InitialiserAuthentifiant(AGenre, GConnex_MaitresStages, A);
  A.Login = ALogin;
  if (AMotDePasse) {
    A.MotDePasse = *AMotDePasse;
    A.MasquerMDP = AMasquerMDP;
  }
  try {
    return Services->CreerAuthentifiant(T.GetBaseXi(), A);
  } catch (const Exception&) {
    JournaliserExceptionIgnoree(CLieuAuthentifiant);
    return 0;
  }
}

// The workspace login record: a login generated from the names, a password from the
// cryptographic source.
Cardinal CreerAuthentifiantENTMaitreDeStage(const TNetXiDor& T, const TypeMaitreDeStage& X) {
  try {
    return CreerAuthentifiantPersonnelProfs(T.GetBaseXi(), X.Nom, X.Prenoms, GAut_ENT, nullptr, false,
                                            GConnex_MaitresStages);
  } catch (const Exception&) {
    JournaliserExceptionIgnoree(CLieuAuthentifiant);
    return 0;
  }
}

// The older layouts: the fields they hold alike, extracted when created; before 12 the civility
// kept when filled in, the function through the old numbers' converter, letters received and SMS
// allowed; the
// address when it holds an e-mail, a mobile, a fax or a fixed phone; the own login record when the
// old record had a login or a password, the workspace one always, the CAS one when it had one.
template <class TNet>
void ConvertirMaitreDeStageAncien(TNetXiDor& T, const TNet& N, TypeMaitreDeStage& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) return;
  constexpr bool AvantDorvan = std::is_same_v<TNet, TypeNetMaitreDeStageVLTAvantDorvan>;
  constexpr bool Avant11 = std::is_same_v<TNet, TypeNetMaitreDeStageVLTAvant11_0_0>;
  CopierChampsNetEnXi(T, N, X, E);
  if constexpr (!AvantDorvan) {
    X.NumeroCivilite = CiviliteRenseignee(T, T.IdentVersNumero<TXiCivilite>(N.IdentCivilite, false, E));
    X.NumeroFonctionEntreprise = FonctionEntrepriseAvantDorvan(T, N.IdentFonction, E);
    X.DestinataireLettre = true;
  }
  if (AFlag == 0) X.EstExtrait = true;

  TypeCoordonnees C = CoordonneesParDefaut(T);
  CopierChampsNetEnXi(T, N, C, E);
  ChampNetEnXi(N.IndicatifPortable, C.TelephonePortable.Indicatif);
  ChampNetEnXi(N.NumeroPortable, C.TelephonePortable.Numero);
  ChampNetEnXi(N.NumeroFax, C.AutreTelephone);
  if constexpr (!AvantDorvan) C.SMSAutorise = true;
  const bool Renseignee = !C.Email.empty() || !C.TelephonePortable.Indicatif.empty() ||
                          !C.TelephonePortable.Numero.empty() || !C.AutreTelephone.empty() || !C.TelephoneFixe.empty();
  X.NumeroCoordonnees = Renseignee ? CreerCoordonneesAvantDorvan(T, C, String(), u"TNetMaitreDeStage.CreerCoordonnees", E) : 0;

  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  if constexpr (Avant11) {
    Login.DepuisAncienFormat(N.Login.FOctets.data(), 35);
    MotDePasse.DepuisAncienFormat(N.MotDePasse.FOctets.data(), 15, true);
  } else {
    Login = N.Login;
    MotDePasse = N.MotDePasse;
  }
  // Whether each is empty is all that is read of them in clear.
  X.NumeroAuthentifiant = Login.GetValeur().empty() && MotDePasse.GetValeur().empty()
                              ? 0
                              : CreerAuthentifiantMaitreDeStage(T, GAut_Dorvan, Login, &MotDePasse, N.MasquerMDP);
  X.NumeroAuthentifiantENT = CreerAuthentifiantENTMaitreDeStage(T, X);
  X.NumeroAuthentifiantCAS = 0;
  if constexpr (!Avant11)
    if (!N.LoginCAS.GetValeur().empty())
      X.NumeroAuthentifiantCAS = CreerAuthentifiantMaitreDeStage(T, GAut_CAS, N.LoginCAS, nullptr, false);
}

}  // namespace

void TNetMaitreDeStageVLTAvantDorvan::ConvertirNetEnXi(const TypeNetMaitreDeStageVLTAvantDorvan& N,
                                                       TypeMaitreDeStage& X, TRef<IErreur>& E, Integer AFlag) {
  ConvertirMaitreDeStageAncien(*this, N, X, E, AFlag);
}
void TNetMaitreDeStageVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetMaitreDeStageVLTAvant12_0_0& N,
                                                       TypeMaitreDeStage& X, TRef<IErreur>& E, Integer AFlag) {
  ConvertirMaitreDeStageAncien(*this, N, X, E, AFlag);
}
void TNetMaitreDeStageVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetMaitreDeStageVLTAvant11_0_0& N,
                                                       TypeMaitreDeStage& X, TRef<IErreur>& E, Integer AFlag) {
  ConvertirMaitreDeStageAncien(*this, N, X, E, AFlag);
}

QV_INSTANCIATEUR_NET_DOR(MAITREDESTAGE, &TInstanciateurMaitreDeStage::Instancier)

}  // namespace qv
