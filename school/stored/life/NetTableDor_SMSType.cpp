#include "school/stored/life/NetTableDor_SMSType.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/communication/CodagesMessagesAnciens.h"
#include "school/tables/life/TableDor_SMSType.h"

namespace qv {

QV_RESOURCESTRING(SSMS_Absence, u"SMS absence")
QV_RESOURCESTRING(SSMS_AbsenceOuverte, u"SMS absence ouverte")
QV_RESOURCESTRING(SSMS_CoursManque, u"SMS cours manqué")
QV_RESOURCESTRING(SSMS_Retard, u"SMS retard")
QV_RESOURCESTRING(SSMS_BonneRentree, u"Bonne rentrée")
QV_RESOURCESTRING(SSMS_TexteAbsence,
                  u"«Prénom de l'élève» a été absent de l'établissement aujourd'hui. Merci de nous contacter au plus "
                  u"vite afin de régulariser cette absence.")
QV_RESOURCESTRING(SSMS_TexteAbsenceOuverte,
                  u"«Prénom de l'élève» est absent de l'établissement depuis «Début absence». Merci de nous contacter "
                  u"au plus vite afin de régulariser cette absence.")
QV_RESOURCESTRING(SSMS_TexteCoursManque,
                  u"«Prénom de l'élève» a été absent «Horaires absence» au cours de «Matière cours». Merci de nous "
                  u"contacter au plus vite afin de régulariser cette absence.")
QV_RESOURCESTRING(SSMS_TexteRetard,
                  u"«Prénom de l'élève» a été en retard en cours aujourd'hui. Merci de nous contacter au plus vite "
                  u"afin de régulariser ce retard.")
QV_RESOURCESTRING(SSMS_CivNomProf, u"CivNomProf.")
QV_RESOURCESTRING(SSMS_TexteBonneRentree, u"Je vous souhaite une bonne rentrée !")

namespace {

// The visibility options of an older template: the pupils', the administration's, the web's and
// school life's for a guardian's or a student's, the pupils' and school life's otherwise.
Cardinal OptionsDeGenre(TypeGenreIndividuMessage AGenre) {
  return AGenre == GIM_Responsable || AGenre == GIM_Eleve ? 45 : 36;
}

// The older kind of recipient of this product (DESTINATAIRE_Eleve, _Responsable, _Professeur,
// _Personnel; any other a teacher).
TypeGenreIndividuMessage GenreDeDestinataireVLT(Byte ADestinataire) {
  static constexpr TypeGenreIndividuMessage Genres[] = {GIM_Eleve, GIM_Responsable, GIM_Professeur, GIM_Personnel};
  return ADestinataire < std::size(Genres) ? Genres[ADestinataire] : GIM_Professeur;
}

// A user's template of this product below 12, by its older kind of information (SMS_Info_Eleve,
// _Diverse, _Retard, _Absence; any other miscellaneous).
TypeCategorieMessage CategorieDeGenreInfoVLT(Byte AGenreInfo) {
  switch (AGenreInfo) {
    case 0:
    case 3: return CM_Absence;
    case 2: return CM_Retard;
    default: return CM_Divers;
  }
}

// This product's templates below 12 (both layouts).
template <class TNet, class TTable>
void ConvertirSMSTypeVLT(TTable& ATable, const TNet& ANet, TypeSMSTypeCP& AXi, TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  const TypeOrigineCreationSMSType Origine = OrigineSMSTypeVLTDeLibelle(AXi.Libelle);
  AXi._OrigineCreation = OrigineCreationSMSTypeVersEntier(Origine);
  TypeCategorieMessage Categorie = CM_Absence;
  if (Origine == OCSMST_Pre_RespRetardEleve)
    Categorie = CM_Retard;
  else if (Origine == OCSMST_Utilisateur)
    Categorie = CategorieDeGenreInfoVLT(ANet.GenreInfo);
  AXi._Categorie = CategorieMessageVersEntier(Categorie);
  const TypeGenreIndividuMessage Genre = GenreDeDestinataireVLT(ANet.Destinataire);
  AXi._GenreDestinataire = GenreIndividuMessageVersEntier(Genre);
  AXi.ProposeParDefaut = false;
  AXi.ProduitsUtilisateurs = TypeProduitsMessage{PQV_VELTRAC};
  AXi._OptionsVisibilite = OptionsDeGenre(Genre);
}

// The origin and category of a shared record, checked: a value outside its enumeration is an
// error of the record and reads as the first value.
template <class TNet>
void LireEnumeresCommuns(const TNet& ANet, TypeSMSTypeCP& AXi, TRef<IErreur>& AErreur) {
  AXi._OrigineCreation = EnumerationStockee<TypeOrigineCreationSMSType>(static_cast<Cardinal>(ANet._OrigineCreation), AErreur);
  AXi._Categorie = EnumerationStockee<TypeCategorieMessage>(static_cast<Cardinal>(ANet._Categorie), AErreur);
}

}  // namespace

TypeOrigineCreationSMSType OrigineSMSTypeVLTDeLibelle(const String& ALibelle) {
  static const std::pair<const TResourceString*, TypeOrigineCreationSMSType> Titres[] = {
      {&SSMS_Absence, OCSMST_Pre_RespAbsenceEleve},
      {&SSMS_AbsenceOuverte, OCSMST_Pre_RespAbsenceEleveOuverte},
      {&SSMS_CoursManque, OCSMST_Pre_RespCoursManqueEleve},
      {&SSMS_Retard, OCSMST_Pre_RespRetardEleve},
  };
  for (const auto& [Titre, Origine] : Titres)
    if (ALibelle == Titre->FTexte) return Origine;
  return OCSMST_Utilisateur;
}

QV_DEFINIR_CLASSE(TNetSMSType, TNetSMSTypeCP)

void TNetSMSTypeCP::ConvertirNetEnXi(const TypeNetSMSTypeCP& ANet, TypeSMSTypeCP& AXi, TRef<IErreur>& AErreur,
                                     Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  LireEnumeresCommuns(ANet, AXi, AErreur);
  AXi._GenreDestinataire =
      EnumerationStockee<TypeGenreIndividuMessage>(static_cast<Cardinal>(ANet._GenreDestinataire), AErreur);
}

void TNetSMSTypeCP::ConvertirXiEnNet(const TypeSMSTypeCP& AXi, TypeNetSMSTypeCP& ANet, TRef<IErreur>& AErreur,
                                     Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet._OrigineCreation = AXi._OrigineCreation;
  ANet._GenreDestinataire = AXi._GenreDestinataire;
  ANet._Categorie = AXi._Categorie;
}

void TNetSMSTypeDorAvant20_0_0::ConvertirNetEnXi(const TypeNetSMSTypeDorAvant20_0_0& ANet, TypeSMSTypeCP& AXi,
                                                 TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  LireEnumeresCommuns(ANet, AXi, AErreur);
  AXi._GenreDestinataire = GenreIndividuMessageVersEntier(GenreIndividuDeHuitValeurs(ANet._GenreDestinataire & 0x7F));
  auto* NetBase = dynamic_cast<TNetBase*>(GetInfosNetBase());
  AXi._OptionsVisibilite = NetBase && NetBase->GetProduitOrigine() == PQV_KRT
                               ? OptionsVisibiliteLettreTypeKRT(ANet._OptionsVisibilite)
                               : static_cast<Cardinal>(ANet._OptionsVisibilite);
}

void TNetSMSTypeVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetSMSTypeVLTAvant12_0_0& ANet, TypeSMSTypeCP& AXi,
                                                 TRef<IErreur>& AErreur, Integer) {
  ConvertirSMSTypeVLT(*this, ANet, AXi, AErreur);
}

void TNetSMSTypeVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetSMSTypeVLTAvant11_0_0& ANet, TypeSMSTypeCP& AXi,
                                                 TRef<IErreur>& AErreur, Integer) {
  ConvertirSMSTypeVLT(*this, ANet, AXi, AErreur);
}

void TNetSMSTypeKRTAvant16_0_0::ConvertirNetEnXi(const TypeNetSMSTypeKRTAvant16_0_0& ANet, TypeSMSTypeCP& AXi,
                                                 TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi._OrigineCreation = OrigineCreationSMSTypeVersEntier(
      AXi.Libelle == SSMS_BonneRentree.FTexte ? OCSMST_Expl_ProfBonneRentree : OCSMST_Utilisateur);
  AXi._Categorie = CategorieMessageVersEntier(CM_Divers);
  const TypeGenreIndividuMessage Genre = GenreDeDestinataireCourrierKRT(ANet.GenreDestinataire);
  AXi._GenreDestinataire = GenreIndividuMessageVersEntier(Genre);
  AXi.ProposeParDefaut = ANet.EstDefaut;
  AXi.ProduitsUtilisateurs = TypeProduitsMessage{PQV_KRT};
  AXi._OptionsVisibilite = OptionsDeGenre(Genre);
}

Cardinal TGestionnaireArticlesInitiauxSMSType::TrouverOuCreerSMSType(bool ALectureSeule,
                                                                     TypeOrigineCreationSMSType AOrigine,
                                                                     Cardinal AOptions, TypeProduitsMessage AProduits,
                                                                     const String& ATexte, const String& ALibelle,
                                                                     TypeCategorieMessage ACategorie,
                                                                     TypeGenreIndividuMessage AGenre) {
  TXiSMSType* Table = BaseXiDor().Table<TXiSMSType>();
  if (!Table) return 0;
  TypeSMSTypeCP S;
  Table->InitialiserContenu(S);
  S._GenreDestinataire = GenreIndividuMessageVersEntier(AGenre);
  S._Categorie = CategorieMessageVersEntier(ACategorie);
  S.Libelle = ALibelle;
  if (const Cardinal Existant = Table->GetNumeroParGenreCategorieEtLibelle(S._GenreDestinataire, S._Categorie, S.Libelle))
    return Existant;
  if (ALectureSeule) return 0;
  return CreerParServices(u"TGestionnaireArticlesInitiauxSMSType.TrouverOuCreerSMSType",
                          [&](IServicesConversionNet& AServices, TBaseXi* ABase) {
                            S._OrigineCreation = OrigineCreationSMSTypeVersEntier(AOrigine);
                            S.Texte = ATexte;
                            S.ProduitsUtilisateurs = AProduits;
                            S._OptionsVisibilite = AOptions;
                            return AServices.CreerSMSType(ABase, S);
                          });
}

void TGestionnaireArticlesInitiauxSMSType::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiSMSType* Table = BaseXiDor().Table<TXiSMSType>();
  if (!Table) return;
  struct TLigne {
    TypeOrigineCreationSMSType Origine;
    TypeCategorieMessage Categorie;
    const TResourceString* Libelle;
    const TResourceString* Texte;
  };
  static constexpr TLigne Lignes[] = {
      {OCSMST_Pre_RespAbsenceEleve, CM_Absence, &SSMS_Absence, &SSMS_TexteAbsence},
      {OCSMST_Pre_RespAbsenceEleveOuverte, CM_Absence, &SSMS_AbsenceOuverte, &SSMS_TexteAbsenceOuverte},
      {OCSMST_Pre_RespCoursManqueEleve, CM_Absence, &SSMS_CoursManque, &SSMS_TexteCoursManque},
      {OCSMST_Pre_RespRetardEleve, CM_Retard, &SSMS_Retard, &SSMS_TexteRetard},
  };
  for (const TLigne& L : Lignes)
    Table->AjouterArticleInitial(TrouverOuCreerSMSType(ALectureSeule, L.Origine, 36, TypeProduitsMessage{PQV_VELTRAC},
                                                       Texte(*L.Texte), Texte(*L.Libelle), L.Categorie,
                                                       GIM_Responsable));
}

void TGestionnaireArticlesInitiauxSMSType::CompleterArticlesInitiaux(Integer ANombreAvant) {
  if (ANombreAvant != 0) return;
  TrouverOuCreerSMSType(false, OCSMST_Expl_ProfBonneRentree, 32, TypeProduitsMessage{PQV_KRT},
                        u"«" + Texte(SSMS_CivNomProf) + u"»\r\n" + Texte(SSMS_TexteBonneRentree),
                        Texte(SSMS_BonneRentree), CM_Divers, GIM_Professeur);
}

TNetXi* TInstanciateurSMSType::Instancier(TNetBaseDor* ANetBase) {
  const TypeProduitQuorvale Produit = ANetBase->GetProduitOrigine();
  TFabriqueNetXi Layout = ChoisirLayout(Produit, ANetBase->GetVersion(), false);
  if (Layout == &FabriqueNetXi<TNetSMSTypeCP>) Layout = &FabriqueNetXi<TNetSMSType>;
  TNetXi* Table = ANetBase->DeclarerTableNet(Layout, TXiSMSType::Classe(), Apparition(Produit), u".STY", u"SMSTYPE");
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiSMSType::Classe(), TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxSMSType>(Base).get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(SMSTYPE, &TInstanciateurSMSType::Instancier)

}  // namespace qv
