#include "school/stored/people/NetTablesAnciennesDor.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/core/TableDor_Departement.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Pays.h"
#include "store/ExceptionsNet.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiResponsables, TXiClientServeur_)
QV_DEFINIR_CLASSE(TXiInfosAgentAvantDorvan, TXiClientServeur_)
QV_DEFINIR_CLASSE(TNetXiAncienAttente, TNetXiDor)
#define QV_LAYOUT_ANCIEN_ATTENTE(C) QV_DEFINIR_CLASSE(C, TNetXiAncienAttente)
#include "school/stored/people/LayoutsAnciensAttente.inc"
#undef QV_LAYOUT_ANCIEN_ATTENTE

void TNetXiAncienAttente::DeserialiserContenu(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  if (NombreArticlesLus() > 0) throw EExceptionLectureFichier(Texte(SLireDonneeErreurChargement, {GetNom()}));
  (void)AFormatter;
}

namespace {

// The resolver of an older layout: a reference of one of the listed kinds found by ident in that
// kind's table of the school base; any other kind, or a base without the table, finds nothing.
TResolveurIdent ResolveurDansTables(TBaseXi* ABase, std::vector<std::pair<TypeReferenceAncienne, const TClasse*>> ATables) {
  return [ABase, ATables = std::move(ATables)](TypeReferenceAncienne ATable, Cardinal AIdent, Cardinal& ANumero) {
    ANumero = 0;
    for (const auto& [Genre, Classe] : ATables)
      if (Genre == ATable)
        if (TXiClientServeur_* Table = ABase ? ABase->ChercherTable(*Classe) : nullptr) ANumero = Table->NumeroDeIdent(AIdent);
    return ANumero != 0;
  };
}

// A place layout that also hands each place read to the older places' converter, where the
// students' older layouts find a birthplace; its references go to the departements and the
// countries of the school base.
template <class TLayout>
class TNetLieuLu : public TLayout {
 public:
  template <class... A>
  explicit TNetLieuLu(A&&... AArguments) : TLayout(std::forward<A>(AArguments)...) {
    this->SetResolveurIdent(ResolveurDansTables(this->GetBaseXi(), {{TypeReferenceAncienne::Departement, &TXiDepartement::Classe()},
                                                                     {TypeReferenceAncienne::Pays, &TXiPays::Classe()}}));
  }
  void ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur, const void* AXi) override {
    TLayout::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
    if (auto* Lieux = ConvertisseurAvantDorvan<TLieuxAvantDorvan>(this->GetConvertisseurs(), CNomLieuxAvantDorvan))
      Lieux->Ajouter(*static_cast<const TypeLieu*>(AXi));
  }
};

template <class TLayout>
std::unique_ptr<TNetXi> FabriqueLieu(TNetBaseDor& ANetBase, const String& ANom, TXiClientServeur_* ATable) {
  return FabriqueNetXi<TNetLieuLu<TLayout>>(ANetBase, ANom, ATable);
}

// An orientation comment's layout: its student found among the school base's students; below 11,
// in a teacher-edition base, a comment the teacher deleted (SuppressionClient) keeps no text.
template <class TLayout>
class TNetCommentaireOrientationLu : public TLayout {
 public:
  template <class... A>
  explicit TNetCommentaireOrientationLu(A&&... AArguments) : TLayout(std::forward<A>(AArguments)...) {
    this->SetResolveurIdent(ResolveurDansTables(this->GetBaseXi(), {{TypeReferenceAncienne::Eleve, &TXiEleve::Classe()}}));
  }
  template <class TNet>
  void ConvertirCommentaire(const TNet& ANet, TypeCommentaireOrientationVltAvantDorvan& AXi, TRef<IErreur>& AErreur,
                            Integer AFlag) {
    TLayout::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
    if constexpr (requires { ANet.SuppressionClient; })
      if (ANet.SuppressionClient && Supports<INetBaseDastrel>(this->GetInfosNetBase())) AXi.Libelle.clear();
  }
};

class TNetCommentaireOrientationLuAvant11 : public TNetCommentaireOrientationLu<TNetCommentaireOrientationVLTAvant11_0_0> {
 public:
  using TNetCommentaireOrientationLu::TNetCommentaireOrientationLu;
  void ConvertirNetEnXi(const TypeNetCommentaireOrientationVLTAvant11_0_0& ANet, TypeCommentaireOrientationVltAvantDorvan& AXi,
                        TRef<IErreur>& AErreur, Integer AFlag) override {
    ConvertirCommentaire(ANet, AXi, AErreur, AFlag);
  }
};

// One test of a member: the product it asks for (PQV_NONASSIGNE: any), the one-number version
// the base must be below, and the layout it picks.
struct TTestLayout {
  TypeProduitQuorvale Produit;
  Byte Avant;
  TFabriqueNetXi Layout;
};

struct TMembre {
  const char16_t* Cle;
  const char16_t* Nom;
  const char16_t* Extension;  // nil: the single file
  std::vector<TTestLayout> Tests;
  // The older in-memory table, created when a layout is picked; nil for a convert-only table.
  const TClasse& (*ClasseTable)();
  std::unique_ptr<TXiClientServeur_> (*CreerTable)();
  std::vector<Byte> VersionMinimum;
  std::vector<const char16_t*> Convertisseurs;
};

template <class T>
std::unique_ptr<TXiClientServeur_> CreerTableAncienne() {
  return std::make_unique<T>();
}

template <class TNet>
constexpr TFabriqueNetXi L = &FabriqueNetXi<TNet>;

constexpr TypeProduitQuorvale Vlt = PQV_VELTRAC;
constexpr TypeProduitQuorvale Krt = PQV_KRT;
constexpr TypeProduitQuorvale Tous = PQV_NONASSIGNE;

#define QV_TABLE(C) &C::Classe, &CreerTableAncienne<C>
#define QV_SANS_TABLE nullptr, nullptr

constexpr size_t cNombreMembres = 23;

const std::array<TMembre, cNombreMembres>& Membres() {
  static const std::array<TMembre, cNombreMembres> LMembres = {{
      {u"LIEUVLTAVANTDORVAN", u"LIEUVLTAVANTDORVAN", u".LIE",
       {{Vlt, 11, &FabriqueLieu<TNetLieuVLTAvant11_0_0>},
        {Vlt, 12, &FabriqueLieu<TNetLieuVLTAvant12_0_0>},
        {Vlt, 20, &FabriqueLieu<TNetLieuVltAvantDorvan>}},
       QV_TABLE(TXiLieu), {}, {CNomLieuxAvantDorvan}},
      {u"RESPONSABLES", u"RESPONSABLES", u".REP", {{Tous, 11, L<TNetResponsablesVLTAvant11_0_0>}},
       QV_TABLE(TXiResponsables), {}, {CNomConvertisseurVilleDepartement}},
      {u"FONCTION", u"FONCTION", u".FCT",
       {{Vlt, 11, L<TNetFonctionVLTAvant11_0_0>}, {Vlt, 12, L<TNetFonctionVLTAvant12_0_0>}}, QV_SANS_TABLE,
       {9, 0, 0, 0}, {u"FonctionVltAvantDorvan"}},
      {u"INFOSAGENT", u"INFOSAGENT", u".IFA",
       {{Tous, 11, L<TNetInfosAgentVLTAvant11_0_0>}, {Tous, 12, L<TNetInfosAgentVLTAvant12_0_0>}},
       QV_TABLE(TXiInfosAgentAvantDorvan), {9, 0, 0, 0},
       {u"InfosAgentEnCoordonnees", CNomConvertisseurVilleDepartement}},
      {u"AGENT", u"AGENT", u".AGE",
       {{Tous, 11, L<TNetAgentVLTAvant11_0_0>}, {Tous, 12, L<TNetAgentVLTAvant12_0_0>}}, QV_SANS_TABLE, {},
       {u"AgentVltEnInspecteurPedagogique", CNomConvertisseurAgentPersonnel}},
      {u"COMMENTAIREORIENTATIONVLTAVANTDORVAN", u"COMMENTAIREORIENTATIONVLTAVANTDORVAN", u".CMT",
       {{Vlt, 11, &FabriqueNetXi<TNetCommentaireOrientationLuAvant11>},
        {Vlt, 20, &FabriqueNetXi<TNetCommentaireOrientationLu<TNetCommentaireOrientationVltAvantDorvan>>}},
       QV_TABLE(TXiCommentaireOrientationVltAvantDorvan), {}, {}},
      {u"ETABLISSEMENTACCUEIL", u"ETABLISSEMENTACCUEIL", u".ETC",
       {{Tous, 11, L<TNetEtablissementAccueilVLTAvant11_0_0>}, {Tous, 12, L<TNetEtablissementAccueilAvant12_0_0>}},
       QV_SANS_TABLE, {}, {u"SuppressionEtablissementAccueilAvantDorvan", CNomConvertisseurVilleDepartement}},
      {u"ETABLISSEMENTVLTAVANTDORVAN", u"ETABLISSEMENTVLTAVANTDORVAN", u".ETA",
       {{Tous, 11, L<TNetEtablissementVLTAvant11_0_0>}, {Tous, 12, L<TNetEtablissementVltAvantDorvan>}},
       QV_SANS_TABLE, {}, {u"SuppressionEtablissementEleveAvantDorvan", CNomConvertisseurVilleDepartement}},
      {u"INFOSPROFESSEUR", u"INFOSPROFESSEUR", u".IFP",
       {{Vlt, 11, L<TNetInfosProfesseurVLTAvant11_0_0>}, {Vlt, 12, L<TNetInfosProfesseurVLTAvant12_0_0>}},
       QV_TABLE(TXiInfosProfesseurVltAvantDorvan), {}, {CNomConvertisseurVilleDepartement}},
      {u"INTERNETRELATIONCLASSEINFOSDIVERSES", u"INTERNETRELATIONCLASSEINFOSDIVERSES", u".IRC",
       {{Tous, 11, L<TNetInternetRelationClasseInfosDiversesVLTAvant11_0_0>}}, QV_SANS_TABLE, {}, {}},
      {u"INTERNETRELATIONGROUPEINFOSDIVERSES", u"INTERNETRELATIONGROUPEINFOSDIVERSES", u".IRG",
       {{Tous, 11, L<TNetInternetRelationGroupeInfosDiversesVLTAvant11_0_0>}}, QV_SANS_TABLE, {}, {}},
      {u"INTERNETRELATIONEVENEMENTCLASSEVLTAVANTDORVAN", u"INTERNETRELATIONEVENEMENTCLASSEVLTAVANTDORVAN", u".IEC",
       {{Vlt, 11, L<TNetInternetRelationEvenementClasseVLTAvant11_0_0>}}, QV_SANS_TABLE, {}, {}},
      {u"INTERNETRELATIONEVENEMENTGROUPEVLTAVANTDORVAN", u"INTERNETRELATIONEVENEMENTGROUPEVLTAVANTDORVAN", u".IEG",
       {{Vlt, 11, L<TNetInternetRelationEvenementGroupeVLTAvant11_0_0>}}, QV_SANS_TABLE, {}, {}},
      {u"INTERNETRELATIONEVENEMENTPROFESSEURVLTAVANTDORVAN", u"INTERNETRELATIONEVENEMENTPROFESSEURVLTAVANTDORVAN",
       u".IEP", {{Vlt, 11, L<TNetInternetRelationEvenementProfesseurVLTAvant11_0_0>}}, QV_SANS_TABLE, {}, {}},
      {u"RELATIONCLASSEELEVEVLTAVANTDORVAN", u"RELATIONCLASSEELEVEVLTAVANTDORVAN", u".RCE",
       {{Vlt, 11, L<TNetRelationClasseEleveVLTAvant11_0_0>},
        {Vlt, 12, L<TNetRelationClasseEleveVLTAvant12_0_0>},
        {Vlt, 20, L<TNetRelationClasseEleveVLTAvantDorvan>}},
       QV_SANS_TABLE, {}, {}},
      {u"RELATIONGROUPEELEVEVLTAVANTDORVAN", u"RELATIONGROUPEELEVEVLTAVANTDORVAN", u".RGE",
       {{Vlt, 11, L<TNetRelationGroupeEleveVLTAvant11_0_0>}, {Vlt, 20, L<TNetRelationGroupeEleveVLTAvantDorvan>}},
       QV_SANS_TABLE, {}, {}},
      {u"TEXTE", u"TEXTE", u".TLG", {{Vlt, 11, L<TNetTexteVLTAvant11_0_0>}, {Vlt, 12, L<TNetTexteVltAvant1200>}},
       QV_TABLE(TXiTexteVltAvant1200), {}, {}},
      {u"AUTREPARTICIPANTCONSEIL", u"AUTREPARTICIPANTCONSEIL", nullptr,
       {{Krt, 16, L<TNetAutreParticipantConseilKRTAvant1600>}, {Krt, 20, L<TNetAutreParticipantConseilKRTAvantDorvan>}},
       QV_SANS_TABLE, {}, {CNomAutresParticipantsConseilsKRTAvantDorvan}},
      {u"PRESIDENTCONSEILKRTAVANTDORVAN", u"PRESIDENTCONSEILKRTAVANTDORVAN", nullptr,
       {{Krt, 16, L<TNetPresidentConseilKRTAvant1600>}, {Krt, 20, L<TNetPresidentConseilKRTAvantDORVAN>}},
       QV_SANS_TABLE, {}, {CNomPresidentsConseilsKRTAvantDorvan}},
      {u"RESPONSABLESELEVE", u"RESPONSABLESELEVE", nullptr,
       {{Krt, 16, L<TNetResponsablesEleveKRTAvant1600>}, {Krt, 20, L<TNetResponsablesEleveKRTAvantDorvan>}},
       QV_SANS_TABLE, {}, {}},
      {u"ETABLISSEMENTKRTAVANTDORVAN", u"ETABLISSEMENTKRTAVANTDORVAN", nullptr,
       {{Krt, 16, L<TNetEtablissementKRTAvantDorvan>}}, QV_SANS_TABLE, {}, {CNomConvertisseurEtablissementKRT}},
      {u"ETABLISSEMENTVSKRTAVANTDORVAN", u"ETABLISSEMENTVSKRTAVANTDORVAN", nullptr,
       {{Krt, 16, L<TNetEtablissementVSKRTAvant1600>}}, QV_SANS_TABLE, {}, {u"SuppressionEtablissementVSAvantDorvan"}},
      {u"INFOSPROFESSEURKRT", u"INFOSPROFESSEUR", nullptr, {{Krt, 16, L<TNetInfosProfesseurKRTAvant1600>}},
       QV_SANS_TABLE, {}, {}},
  }};
  return LMembres;
}

#undef QV_TABLE
#undef QV_SANS_TABLE

// The converter of that name, when the dictionary has none yet.
void AjouterConvertisseur(TDictionnaireConvertisseurs& ADictionnaire, const String& ANom, TBaseXi* ABase) {
  if (ADictionnaire.Get(ANom)) return;
  if (ANom == CNomAutresParticipantsConseilsKRTAvantDorvan)
    ADictionnaire.AjouterTranslateur(
        ANom, TRef<IInterface>(static_cast<ITranslateurCardinal*>(
                  qv::Creer<TConvertisseurAutreParticipantConseilsKRTAvantDorvan>(ABase).get())));
  else if (ANom == CNomPresidentsConseilsKRTAvantDorvan)
    ADictionnaire.AjouterTranslateur(
        ANom, TRef<IInterface>(static_cast<ITranslateurCardinal*>(
                  qv::Creer<TConvertisseurPresidentsConseilsKRTAvantDorvan>(ABase).get())));
  else if (ANom == CNomConvertisseurEtablissementKRT)
    ADictionnaire.AjouterTranslateur(
        ANom, TRef<IInterface>(static_cast<ITranslateurCardinal*>(
                  qv::Creer<TConvertisseurEtablissementKRTAvantDorvan>(ABase).get())));
  else if (ANom == CNomConvertisseurVilleDepartement)
    ADictionnaire.AjouterTranslateur(ANom, TRef<IInterface>(qv::Creer<TConvertisseurVilleDepartement>().get()));
  else if (ANom == CNomLieuxAvantDorvan)
    ADictionnaire.AjouterTranslateur(ANom, TRef<IInterface>(qv::Creer<TLieuxAvantDorvan>().get()));
  else
    ADictionnaire.AjouterTranslateurCardinal(ANom);
}

TNetXi* InstancierMembre(const TMembre& AMembre, TNetBaseDor* ANetBase) {
  const TypeVersion Version = ANetBase->GetVersion();
  const TypeProduitQuorvale Produit = ANetBase->GetProduitOrigine();
  TFabriqueNetXi Layout = nullptr;
  for (const TTestLayout& T : AMembre.Tests)
    if ((T.Produit == Tous || T.Produit == Produit) && VersionInferieure(Version, CreerVersion({T.Avant}))) {
      Layout = T.Layout;
      break;
    }
  TBaseXi* Base = ANetBase->GetBaseXi();
  if (Layout && AMembre.CreerTable && Base && !Base->ChercherTable(AMembre.ClasseTable()))
    Base->AjouterTableXi(AMembre.CreerTable());
  TNetXi* Table = ANetBase->DeclarerTableNet(Layout, AMembre.ClasseTable ? &AMembre.ClasseTable() : nullptr,
                                             AMembre.VersionMinimum,
                                             AMembre.Extension ? String(AMembre.Extension) : String(), AMembre.Nom);
  if (Table && Table->GetConvertisseurs())
    for (const char16_t* Nom : AMembre.Convertisseurs) AjouterConvertisseur(*Table->GetConvertisseurs(), Nom, Base);
  return Table;
}

template <size_t I>
TNetXi* InstancierMembreNumero(TNetBaseDor* ANetBase) {
  return InstancierMembre(Membres()[I], ANetBase);
}

template <size_t... I>
void RecenserMembres(std::index_sequence<I...>) {
  (RecenserInstanciateurNet(Membres()[I].Cle, &InstancierMembreNumero<I>), ...);
}

}  // namespace

void RecenserInstanciateursAnciensDor() { RecenserMembres(std::make_index_sequence<cNombreMembres>()); }

}  // namespace qv
