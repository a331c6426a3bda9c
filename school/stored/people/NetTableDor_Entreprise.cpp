/*
 * Turns company records read from a base into TypeEntreprise and, for the current layout, back
 * again, and declares the stored table. The current layout relies on the shared field copiers plus
 * a few fields moved by hand. The three older layouts have a reading conversion here, and all of
 * them go through one template that chooses its steps at compile time from the layout's type. That
 * template may also create an address record, so reading an old company can add to another table.
 * Instancier adds the town converter to the table's dictionary.
 */
#include "school/stored/people/NetTableDor_Entreprise.h"

#include <type_traits>

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/life/ConversionsEntreprises.h"
#include "school/tables/life/TableDor_DomaineProfessionnel.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/people/TableDor_SiegeSocial.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Pays.h"

namespace qv {

void TNetEntreprise::ConvertirNetEnXi(const TypeNetEntreprise& ANet, TypeEntreprise& AXi, TRef<IErreur>& AErreur,
                                      Integer AFlag) {
  // Mode 2 returns before anything is written: the target keeps its content and no error is
  // raised.
  if (AFlag == 2) return;
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The number and its prefix are two flat stored fields but one nested telephone in memory, so
  // the pair is carried by hand; a change here needs its mirror in ConvertirXiEnNet.
  AXi.TelephoneMobileResponsable.Numero = ANet.NumeroMobileResponsable;
  AXi.TelephoneMobileResponsable.Indicatif = ANet.IndicatifMobileResponsable;
  // In the modes other than 0 the flag keeps the value AXi came in with.
  if (AFlag == 0) AXi.EstExtrait = true;
}

void TNetEntreprise::ConvertirXiEnNet(const TypeEntreprise& AXi, TypeNetEntreprise& ANet, TRef<IErreur>& AErreur,
                                      Cardinal, Integer AFlag) {
  if (AFlag == 2) return;
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.NumeroMobileResponsable = AXi.TelephoneMobileResponsable.Numero;
  ANet.IndicatifMobileResponsable = AXi.TelephoneMobileResponsable.Indicatif;
}

namespace {

// The older layouts: the fields they hold alike; before 12 the civility kept when filled in and
// the function through the old numbers' converter; the address made from the inline fields
// (with its phones from 11), none when they are all empty.
template <class TNet>
void ConvertirEntrepriseAncienne(TNetXiDor& T, const TNet& N, TypeEntreprise& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) return;
  // The two constants tell the three layouts apart: below 11 gives false and false, 11 to 12 gives
  // false and true, and the most recent of the old ones gives true and true.
  constexpr bool AvantDorvan = std::is_same_v<TNet, TypeNetEntrepriseVLTAvantDorvan>;
  constexpr bool AvecTelephones = !std::is_same_v<TNet, TypeNetEntrepriseVLTAvant11_0_0>;
  CopierChampsNetEnXi(T, N, X, E);
  if constexpr (!AvantDorvan) {
    X.NumeroCiviliteResponsable =
        CiviliteRenseignee(T, T.IdentVersNumero<TXiCivilite>(N.IdentCiviliteResponsable, false, E));
    X.NumeroFonctionResponsable = FonctionEntrepriseAvantDorvan(T, N.IdentFonctionResponsable, E);
  }
  // The two layouts before 12 set the flag in every mode that gets this far; the later one sets it
  // in mode 0 only.
  if (AFlag == 0 || !AvantDorvan) X.EstExtrait = true;

  // Starting from the defaults matters: an address field the old layout does not hold keeps its
  // default value.
  TypeCoordonnees C = CoordonneesParDefaut(T);
  CopierChampsNetEnXi(T, N, C, E);
  C.NumeroPays = T.IdentVersNumero<TXiPays>(N.IdentPays, false, E);
  // The town is kept apart as a label and handed to the address creation, which receives it beside
  // C.
  String Ville;
  ChampNetEnXi(N.Ville, Ville);
  // With "if constexpr" the branch is not instantiated for the layout below 11, so NumeroFax need
  // not exist there.
  if constexpr (AvecTelephones) ChampNetEnXi(N.NumeroFax, C.AutreTelephone);
  C.SMSAutorise = false;
  C.EmailAutorise = false;
  // The country counts by its resolved number, not by its stored ident. A company with only a town
  // gives true and gets an address; one whose texts are all empty and whose country resolves to 0
  // gives false and keeps 0.
  const bool Renseignee = !C.Adresse1.empty() || !C.Adresse2.empty() || !C.Adresse3.empty() || !C.Adresse4.empty() ||
                          !C.CodePostal.empty() || !Ville.empty() || C.NumeroPays != 0 || !C.TelephoneFixe.empty() ||
                          !C.AutreTelephone.empty();
  X.NumeroCoordonnees = Renseignee ? CreerCoordonneesAvantDorvan(T, C, Ville, u"TNetEntreprise.CreerCoordonnees", E) : 0;
}

}  // namespace

// This override and the next two only forward: the type of N selects the template's branches.
void TNetEntrepriseVLTAvantDorvan::ConvertirNetEnXi(const TypeNetEntrepriseVLTAvantDorvan& N, TypeEntreprise& X,
                                                    TRef<IErreur>& E, Integer AFlag) {
  ConvertirEntrepriseAncienne(*this, N, X, E, AFlag);
}
void TNetEntrepriseVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetEntrepriseVLTAvant12_0_0& N, TypeEntreprise& X,
                                                    TRef<IErreur>& E, Integer AFlag) {
  ConvertirEntrepriseAncienne(*this, N, X, E, AFlag);
}
void TNetEntrepriseVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetEntrepriseVLTAvant11_0_0& N, TypeEntreprise& X,
                                                    TRef<IErreur>& E, Integer AFlag) {
  ConvertirEntrepriseAncienne(*this, N, X, E, AFlag);
}

TNetXi* TInstanciateurEntreprise::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  // Covers a null table and a table without a dictionary; a converter already registered under
  // that name is kept, so a second call adds nothing.
  if (TDictionnaireConvertisseurs* Convertisseurs = Table ? Table->GetConvertisseurs() : nullptr;
      Convertisseurs && !Convertisseurs->Get(CNomConvertisseurVilleDepartement))
    Convertisseurs->AjouterTranslateur(CNomConvertisseurVilleDepartement,
                                       TRef<IInterface>(qv::Creer<TConvertisseurVilleDepartement>().get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(ENTREPRISE, &TInstanciateurEntreprise::Instancier)

}  // namespace qv
