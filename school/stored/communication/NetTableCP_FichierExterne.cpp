/*
 * Adapts the shared external-file layout to this product and ties its load and save to the
 * external-file service. Instancier picks the layout for the base's origin and version, puts
 * TNetFichierExterne in place of the shared current one and declares the initial-article step that
 * hands the table its base path. Once in place, TNetFichierExterne calls the service after a load
 * or a save to a new file, and describes its records as SQL columns. RemplirStructure and
 * DonnerValeurs are tied by column names alone, so a name changed in one must change in the other.
 */
#include "school/stored/communication/NetTableCP_FichierExterne.h"

#include "school/stored/people/ServicesBaseClientServeur.h"
#include "school/tables/communication/TableCP_FichierExterne.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetFichierExterne, TNetFichierExterneCP)

void TNetFichierExterneVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetFichierExterneVLTAvant12_0_0& ANet,
                                                        TypeFichierExterne& AXi, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // Set after the common copy so that this value is the one that stays: stored 1 gives 1, 2 gives
  // 6, 3 gives 0.
  AXi.Genre = ANet.Genre == 1 ? 1 : ANet.Genre == 2 ? 6 : 0;
}

namespace {

// ABit is a bit position, not a mask: 3 tests the value 8 of the state word.
bool EtatPose(IInfosNetBase& AInfos, Integer ABit) { return ((AInfos.GetEtats() >> ABit) & 1u) != 0; }

}  // namespace

void TNetFichierExterne::ApresDeserialisation(TRef<IErreur>& AErreur) {
  TNetFichierExterneCP::ApresDeserialisation(AErreur);
  IInfosNetBase* Infos = GetInfosNetBase();
  if (!Infos || EtatPose(*Infos, EB_LectureFlux)) return;
  if (!VersionsEgales(TronquerVersion(Infos->GetVersionProgramme(), 3), TronquerVersion(Infos->GetVersionOrigine(), 3)))
    return;
  const TRef<IServicesBaseClientServeur> Services = GetServicesBaseClientServeur();
  if (Services && Services->OffreServiceFichierExterne(GetBaseXi())) Services->RollBackFichiersExternes(GetBaseXi());
}

void TNetFichierExterne::ApresEnregistrementSous() {
  TNetFichierExterneCP::ApresEnregistrementSous();
  IInfosNetBase* Infos = GetInfosNetBase();
  if (!Infos || EtatPose(*Infos, EB_SansServices)) return;
  const TRef<IServicesBaseClientServeur> Services = GetServicesBaseClientServeur();
  if (Services && Services->OffreServiceFichierExterne(GetBaseXi()))
    Services->SupprimerRollBackInformationsFichiersExternes(GetBaseXi());
}

bool TNetFichierExterne::RemplirStructure(TStructureTable& AStructure) {
  // The null rule is set before the move, since AChamp is empty afterwards. The returned pointer
  // is a view on a field the structure now owns; the key and the index below are built from such
  // pointers, so their fields must be added first.
  auto Champ = [&](std::unique_ptr<TStructureChamp> AChamp, bool ANullInterdit) {
    AChamp->SetNullInterdit(ANullInterdit);
    return AStructure.AjouterChamp(std::move(AChamp));
  };
  TStructureChamp* Ident = Champ(std::make_unique<TStructureChampCardinal>(u"IDENT"), true);
  TStructureChamp* Genre = Champ(std::make_unique<TStructureChampCardinal>(u"GENRE"), true);
  TStructureChamp* Chemin = Champ(std::make_unique<TStructureChampChaine>(u"CHEMINRELATIF", 255), true);
  Champ(std::make_unique<TStructureChampInteger>(u"TAILLE"), false);
  Champ(std::make_unique<TStructureChampChaine>(u"CHECKSUM", 65), false);
  AStructure.SetContraintePK(std::make_unique<TStructureContraintePK>(u"PK_ZQM_FICHIEREXTERNE", std::vector{Ident}));
  AStructure.AjouterIndex(std::make_unique<TStructureIndex>(u"IX_ZQM_FICHIEREXTERNE", true, std::vector{Genre, Chemin}));
  return true;
}

void TNetFichierExterne::DonnerValeurs(const void* AEnregistrement, TStructureTable& AValeurs) {
  const auto& N = *static_cast<const TypeNetFichierExterneCP*>(AEnregistrement);
  auto Donner = [&](const char16_t* ANom, const auto& AValeur) {
    // A column absent from AValeurs is skipped without an error.
    if (TStructureChamp* C = AValeurs.GetChamp(ANom)) C->SetValeur(AValeur);
  };
  Donner(u"IDENT", N.Ident);
  Donner(u"GENRE", N.Genre);
  Donner(u"CHEMINRELATIF", N.CheminRelatif);
  Donner(u"TAILLE", N.Taille);
  Donner(u"CHECKSUM", N.Checksum);
}

void TGestionnaireArticlesInitiauxFichiersExternes::InitialiserArticlesSysteme(bool) {
  if (auto* Table = BaseXiDor().Table<TXiFichierExterne>(); Table && FNetBase) Table->SetCheminBase(FNetBase->GetNomFichier());
}

TNetXi* TInstanciateurFichierExterne::Instancier(TNetBaseDor* ANetBase) {
  const TypeProduitQuorvale Produit = ANetBase->GetProduitOrigine();
  TFabriqueNetXi Layout = ChoisirLayout(Produit, ANetBase->GetVersion(), false);
  // The choice is recognised by its factory's address, so an older layout passes through
  // unchanged.
  if (Layout == &FabriqueNetXi<TNetFichierExterneCP>) Layout = &FabriqueNetXi<TNetFichierExterne>;
  TNetXi* Table = ANetBase->DeclarerTableNet(Layout, TXiFichierExterne::Classe(), Apparition(Produit), u".SFX",
                                            u"FICHIEREXTERNE");
  // The step keeps ANetBase as a bare pointer and reads its file name at each run, so the stored
  // base must still exist whenever the step runs.
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiFichierExterne::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxFichiersExternes>(Base, ANetBase).get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(FICHIEREXTERNE, &TInstanciateurFichierExterne::Instancier)

}  // namespace qv
