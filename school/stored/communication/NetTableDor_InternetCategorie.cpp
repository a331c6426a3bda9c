/*
 * Converts the older news categories on reading and keeps the built-in categories and their
 * pictures present in the base. Both sides meet on the origin: the older layouts recover it from
 * the stored default name, and the manager then looks a category up by it before trying the name.
 * Instancier declares the layouts first, then gives the base its manager, which does its work when
 * InitialiserArticlesPredefinis is called. The pictures are registered as program resources the
 * first time one is needed.
 */
#include "school/stored/communication/NetTableDor_InternetCategorie.h"

#include <exception>

#include "core/config/JournalEvenements.h"
#include "core/systeme/ModulesRessources.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/communication/TableDor_InternetCategorie.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/OrigineCreation.h"
#include "school/tables/communication/TableCP_FichierExterne.h"

namespace qv {

QV_RESOURCESTRING(SCategorieSorties, u"Sorties")
QV_RESOURCESTRING(SCategorieSports, u"Sports")
QV_RESOURCESTRING(SCategorieArts, u"Arts")
QV_RESOURCESTRING(SCategorieDivers, u"Divers")

namespace {

// One row for each built-in category. Nom points to the resource string, so its text is fetched
// when the manager runs and not when the array is built. Image is the name the picture is looked
// up by, and must match a name registered by RecenserImagesCategoriesInternet.
struct TCategorieInitiale {
  TypeOrigineCreationInternetCategorie Origine;
  const TResourceString* Nom;
  const char* Image;
};
const TCategorieInitiale cCategoriesInitiales[] = {
    {OCIC_Pre_Sorties, &SCategorieSorties, "ActualiteSortie"},
    {OCIC_Pre_EvenementsSportifs, &SCategorieSports, "ActualiteSport"},
    {OCIC_Pre_EvenementsArtistiques, &SCategorieArts, "ActualiteArts"},
    {OCIC_Pre_Divers, &SCategorieDivers, "ActualiteDivers"},
};

// What the older layouts hold of the record (the picture where they have one), the origin from
// the default name.
template <class TNet>
void ConvertirCategorieAncienne(TNetXiDor& ATable, const TNet& ANet, TypeInternetCategorie& AXi, TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  String NomParDefaut;
  ChampNetEnXi(ANet.NomParDefaut, NomParDefaut);
  // The older layouts store no origin, so it is derived here: a default name "Sports" gives the
  // second origin of the list, whatever the category's current name is.
  AXi.OrigineCreation = OrigineCategorieInternetDeNomParDefaut(NomParDefaut);
}

}  // namespace

void RecenserImagesCategoriesInternet() {
  // The static's initialiser runs on the first call only, and C++ makes concurrent first calls
  // wait for it, so no picture is registered twice.
  static const bool Fait = [] {
// Each entry of the included list becomes one registration: #NOM turns the entry's identifier into
// the resource name, and the variadic part lets the bytes keep their commas.
#define QV_IMAGE_CATEGORIE(NOM, ...) RecenserRessourceProgramme(#NOM, TBytes(__VA_ARGS__));
#include "school/stored/communication/ImagesCategoriesInternet.inc"
#undef QV_IMAGE_CATEGORIE
    return true;
  }();
  (void)Fait;
}

// The rank found in the list is cast straight to the enumeration, so the list and the enumeration
// must change together; swapping two names here would give older categories each other's origin.
TypeOrigineCreationInternetCategorie OrigineCategorieInternetDeNomParDefaut(StringView ANomParDefaut) {
  // The names untranslated, in the order of the origins.
  return static_cast<TypeOrigineCreationInternetCategorie>(
      RangDeLibelle(ANomParDefaut, {u"Sorties", u"Sports", u"Arts", u"Divers"}));
}

void TNetInternetCategorieVLTAvantDorvan::ConvertirNetEnXi(const TypeNetInternetCategorieVLTAvantDorvan& ANet,
                                                           TypeInternetCategorie& AXi, TRef<IErreur>& AErreur,
                                                           Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  ConvertirCategorieAncienne(*this, ANet, AXi, AErreur);
}

void TNetInternetCategorieVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetInternetCategorieVLTAvant11_0_0& ANet,
                                                           TypeInternetCategorie& AXi, TRef<IErreur>& AErreur,
                                                           Integer AFlag) {
  if (AFlag == 2) return;
  ConvertirCategorieAncienne(*this, ANet, AXi, AErreur);
  // This layout has no picture; 0 means none, which is also what the manager tests before it adds
  // the built-in one.
  AXi.NumeroFichierExterne = 0;
}

// Handles the rows one by one in two steps: TrouverOuCreer gets the category's number from three
// callbacks (search by origin, search by name, creation), then a category without picture may
// receive its own. The callbacks capture by reference, so they are valid only within the current
// turn of the loop.
void TGestionnaireArticlesInitiauxInternetCategorie::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiInternetCategorie* Table = BaseXiDor().Table<TXiInternetCategorie>();
  if (!Table) return;
  for (const TCategorieInitiale& Ligne : cCategoriesInitiales) {
    // The same text serves for the search by name and for the creation, so a category made here
    // can be found again by that name.
    const String Nom = Texte(*Ligne.Nom);
    const Cardinal Numero = TrouverOuCreer(
        *Table, Ligne.Origine, [&] { return ArticleDOrigine(*Table, Table->FIndexOrigine, Ligne.Origine); },
        [&] { return Table->NumeroDeChamp(Table->FIndexNom, &TypeInternetCategorie::Nom, Nom); },
        [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerInternetCategorie(B, Nom, true, true); }, true,
        ALectureSeule, u"TGestionnaireArticlesInitiauxInternetCategorie");
    // Number 0 means that no category was found or created, so there is nothing to read or to
    // attach a picture to.
    if (!FEcriteParLeProduit || BaseXiDor().NumeroBase() != 0 || ALectureSeule || Numero == 0) continue;
    // The try stands inside the loop, so a picture that fails for one category does not keep the
    // following ones from theirs.
    try {
      // A picture already in place is kept; a category whose picture was taken away gets the
      // built-in one again on a later run.
      if (Table->Lire(Numero).NumeroFichierExterne != 0) continue;
      // Has to come before the lookup below, which searches the resources by name. Calling it on
      // each turn costs next to nothing, as the registration happens once.
      RecenserImagesCategoriesInternet();
      const std::shared_ptr<const TBytes> Image = ChercherRessource(HInstancePrincipal, Ligne.Image);
      const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
      // With no picture found or no service available, the category simply stays without picture
      // and nothing is journalled.
      if (Image && Services) Services->CreerImageInternetCategorie(&BaseXiDor(), Numero, *Image);
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"TGestionnaireArticlesInitiauxInternetCategorie.CreerImage");
    }
  }
}

// Whether this product wrote the base is settled here, from the product of origin, and stays fixed
// for the manager's life.
TNetXi* TInstanciateurInternetCategorie::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiInternetCategorie::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxInternetCategorie>(
                                                 Base, ANetBase->GetProduitOrigine() == PQV_VELTRAC)
                                                 .get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(INTERNETCATEGORIE, &TInstanciateurInternetCategorie::Instancier)

}  // namespace qv
