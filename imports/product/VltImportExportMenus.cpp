#include "imports/product/VltImportExportMenus.h"

#include "core/base/Format.h"
#include "school/services/communication/AppelsGardesContenuInternet.h"
#include "school/services/communication/ServiceInternetAliment.interface.h"
#include "school/services/communication/ServiceInternetRelationRepasAliment.interface.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/tables/communication/TableDor_InternetAliment.h"
#include "school/tables/communication/TableDor_InternetRelationRepasAliment.h"
#include "school/tables/communication/TableDor_InternetRepas.h"

namespace qv {

namespace {

QV_RESOURCESTRING(SGenrePlatEntree, u"Entrée")
QV_RESOURCESTRING(SGenrePlatPrincipal, u"Plat principal")
QV_RESOURCESTRING(SGenrePlatAccompagnement, u"Accompagnement")
QV_RESOURCESTRING(SGenrePlatBoisson, u"Boisson")
QV_RESOURCESTRING(SGenrePlatDessert, u"Dessert")
QV_RESOURCESTRING(SGenrePlatFromage, u"Fromage")
QV_RESOURCESTRING(SVueMenuDate, u"Date")
QV_RESOURCESTRING(SVueMenuSoir, u"Repas du soir")
QV_RESOURCESTRING(SVueMenuTitre, u"Titre")
QV_RESOURCESTRING(SVueMenuPublie, u"Publié")

const std::array<const TResourceString*, CNbGenresPlat> RessourcesGenresPlat = {
    &SGenrePlatEntree, &SGenrePlatPrincipal, &SGenrePlatAccompagnement, &SGenrePlatBoisson, &SGenrePlatDessert, &SGenrePlatFromage};

constexpr Integer CLongueurTitreRepas = 150;
constexpr Integer CLargeurPlat = 255;

String NomChampPlat(Integer AGenre) { return Format(u"Plat_%s", {LibellesGenresPlat()[static_cast<size_t>(AGenre)]}); }

// The dish's number once it is known under that name: made when none has the name or the one
// found is of another course (the service refuses a name taken; the one found is then kept).
Cardinal PlatDuRepas(TImportMenu& AImport, const String& ANom, TypeGenrePlat AGenre) {
  const TXiInternetAliment* Plats = TableCourante<TXiInternetAliment>();
  if (!Plats) return 0;
  Cardinal N = Plats->GetNumeroParNom(ANom);
  TypeInternetAliment Plat{};
  if (N == 0 || !Plats->LireArticle(N, Plat) || Plat.Plat != AGenre) {
    Cardinal Cree = 0;
    if (AppelServiceVlt<IServiceInternetAliment>([&](IServiceInternetAliment& S) { S.Creer(ANom, AGenre, Cree); }) && Cree != 0) {
      AImport.AjouterCreationEntite(u"Aliment", false);
      N = Plats->GetNumeroParNom(ANom);
    }
  }
  return N;
}

}  // namespace

const std::array<String, CNbGenresPlat>& LibellesGenresPlat() {
  static const std::array<String, CNbGenresPlat> Libelles = [] {
    std::array<String, CNbGenresPlat> L;
    for (size_t I = 0; I < L.size(); ++I) L[I] = Texte(*RessourcesGenresPlat[I]);
    return L;
  }();
  return Libelles;
}

void TImportMenu::DeclarerChamps() {
  TImportVLT::DeclarerChamps();
  FDate = new TChampImportDate(u"Date", true);
  AjouterChamp(FDate);
  FSoir = new TChampImportBoolean(u"Soir", false);
  AjouterChamp(FSoir);
  FTitre = new TChampImportString(u"Titre", false, CLongueurTitreRepas);
  AjouterChamp(FTitre);
  for (Integer G = 0; G < CNbGenresPlat; ++G) {
    FPlat[static_cast<size_t>(G)] = new TChampImportListe(NomChampPlat(G), false);
    AjouterChamp(FPlat[static_cast<size_t>(G)]);
  }
  FPublie = new TChampImportBoolean(u"Publie", false);
  AjouterChamp(FPublie);
}

TListeViewImportExportChamps TImportMenu::ConstruireListeViewChamps() {
  TListeViewImportExportChamps Liste{{u"Date", &SVueMenuDate, 10}, {u"Soir", &SVueMenuSoir, 6}, {u"Titre", &SVueMenuTitre, 150}};
  for (Integer G = 0; G < CNbGenresPlat; ++G)
    Liste.push_back({NomChampPlat(G), RessourcesGenresPlat[static_cast<size_t>(G)], CLargeurPlat});
  Liste.push_back({u"Publie", &SVueMenuPublie, 6});
  return Liste;
}

Boolean TImportMenu::ValiderTuple(Integer, TCorrespondanceImport& ACorresp, const TypeHandlerImportExport&) {
  if (FEnSimulation) return true;
  TXiInternetRepas* Repas = TableCourante<TXiInternetRepas>();
  if (!Repas) return false;
  const Boolean AvecTitre = ChampDonneImport(ACorresp, FTitre);
  const String Titre = AvecTitre ? FTitre->FVal : String();
  const Boolean AvecPublie = ACorresp.ConcerneChamp(FPublie);
  const Boolean Publie = AvecPublie && FPublie->FVal;
  const TDateTime Date = FDate->FVal + (ACorresp.ConcerneChamp(FSoir) && FSoir->FVal ? 0.5 : 0.0);

  Cardinal N = Repas->GetNumeroParDate(Date);
  if (N != 0) {
    TypeInternetRepas Existant{};
    if (Repas->LireArticle(N, Existant)) {
      // A row that renames a meal leaves its publication as it is.
      if (AvecTitre && Titre != Existant.Nom && ModifierInternetRepasNom(N, Titre))
        AjouterModificationEntite(u"Repas", true);
      else if (AvecPublie && Publie != Existant.Publie && ModifierInternetRepasPublie(N, Publie))
        AjouterModificationEntite(u"Repas", true);
    }
  } else {
    if (!CreerInternetRepas(Date, Titre, Publie)) return false;
    AjouterCreationEntite(u"Repas", true);
    N = Repas->GetNumeroParDate(Date);
  }
  if (N == 0) return true;

  const TXiInternetRelationRepasAliment* Liens = TableCourante<TXiInternetRelationRepasAliment>();
  for (Integer G = 0; G < CNbGenresPlat; ++G) {
    const TChampImportListe& Champ = *FPlat[static_cast<size_t>(G)];
    for (Integer I = 0; I < Champ.NbValeurs(); ++I) {
      const String Nom = Champ.GetValeur(I);
      if (Nom.empty()) continue;
      const Cardinal Plat = PlatDuRepas(*this, Nom, static_cast<TypeGenrePlat>(G));
      if (Plat == 0 || !Liens || Liens->GetNumeroRelation(N, Plat) != 0) continue;
      Cardinal Lien = 0;
      AppelServiceVlt<IServiceInternetRelationRepasAliment>(
          [&](IServiceInternetRelationRepasAliment& S) { S.AjouterRelationAlimentAuRepas(Plat, N, Lien); });
    }
  }
  return true;
}

}  // namespace qv
