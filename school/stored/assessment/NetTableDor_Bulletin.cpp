#include "school/stored/assessment/NetTableDor_Bulletin.h"

#include <type_traits>

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Entete.h"

namespace qv {

QV_RESOURCESTRING(SBulletinStandard, u"Standard")

namespace {

// The elements of an array field, stored or in memory.
template <class T, size_t N>
std::array<T, N>& Elements(std::array<T, N>& A) {
  return A;
}
template <class E, class T>
auto& Elements(TTableauIndexe<E, T>& A) {
  return A.FElements;
}

void Intitule(const TSensConversionNet& S, TypeNetIntituleBulletin& N, TypeIntituleBulletin& X) {
  S.Champ(N.IntituleBulletin, X.IntituleBulletin);
  S.Champ(N.Affiche, X.Affiche);
}

template <class TNet, class TXi>
void Intitules(const TSensConversionNet& S, TNet& N, TXi& X) {
  auto& LN = Elements(N);
  auto& LX = Elements(X);
  static_assert(std::tuple_size_v<std::remove_reference_t<decltype(LN)>> ==
                std::tuple_size_v<std::remove_reference_t<decltype(LX)>>);
  for (size_t I = 0; I < LN.size(); ++I) Intitule(S, LN[I], LX[I]);
}

template <class TNet, class TXi>
void Drapeaux(const TSensConversionNet& S, TNet& N, TXi& X) {
  auto& LN = Elements(N);
  auto& LX = Elements(X);
  static_assert(std::tuple_size_v<std::remove_reference_t<decltype(LN)>> ==
                std::tuple_size_v<std::remove_reference_t<decltype(LX)>>);
  for (size_t I = 0; I < LN.size(); ++I) S.Champ(LN[I], LX[I]);
}

// A stored enumeration: out of its type it is an error of the record, read as the first value.
template <class E>
void Enumeration(const TSensConversionNet& S, E& N, E& X) {
  if (S.Lire)
    X = EnumerationStockee<E>(static_cast<Cardinal>(N), *S.Erreur);
  else
    N = X;
}

// The fields both layouts hold, in both directions; the current layout's own fields and print
// header when TNet is the current record.
template <class TNet>
void Transferer(const TSensConversionNet& S, TNet& N, TypeBulletin& X) {
  S.Champ(N.Ident, X.Ident);
  S.Champ(N.Nom, X.Nom);
  S.Champ(N.Titre, X.Titre);
  S.Champ(N.AfficherEnTete, X.AfficherEnTete);
  S.Champ(N.NomEntete, X.NomEntete);
  S.Champ(N.AfficherNaissance, X.AfficherNaissance);
  S.Champ(N.Afficher2ndPrenom, X.Afficher2ndPrenom);
  S.Champ(N.AfficherNoNational, X.AfficherNoNational);
  S.Champ(N.AfficherPhotoEleve, X.AfficherPhotoEleve);
  S.Champ(N.AfficherRegime, X.AfficherRegime);
  S.Champ(N.AfficherRedoublant, X.AfficherRedoublant);
  S.Champ(N.AfficherEtabPrecedent, X.AfficherEtabPrecedent);
  S.Champ(N.AfficherEffectif, X.AfficherEffectif);
  S.Champ(N.AfficherMEF, X.AfficherMEF);
  S.Champ(N.AfficherProfPrincipal, X.AfficherProfPrincipal);
  S.Champ(N.AfficherDateConseil, X.AfficherDateConseil);
  Enumeration(S, N.AfficherDestinataire, X.AfficherDestinataire);
  S.Champ(N.DestinataireNomPlusPrenom, X.DestinataireNomPlusPrenom);
  S.Champ(N.DestinataireFormatEnveloppe, X.DestinataireFormatEnveloppe);
  S.Champ(N.AfficherDateDuJour, X.AfficherDateDuJour);
  S.Champ(N.AfficherMention, X.AfficherMention);
  S.Champ(N.TexteMention, X.TexteMention);
  S.Champ(N.AjoutMentionNoDePage, X.AjoutMentionNoDePage);
  S.Champ(N.AfficherVolumeHoraire, X.AfficherVolumeHoraire);
  S.Champ(N.AfficherCoefficient, X.AfficherCoefficient);
  S.Champ(N.AfficherNombreDevoirs, X.AfficherNombreDevoirs);
  S.Champ(N.AfficherMoyenneEleve, X.AfficherMoyenneEleve);
  S.Champ(N.GriserLaColonne, X.GriserLaColonne);
  S.Champ(N.AfficherMoyenneEleveEnGras, X.AfficherMoyenneEleveEnGras);
  S.Champ(N.AfficherNbPointsEleve, X.AfficherNbPointsEleve);
  S.Champ(N.AfficherMoyenneClasse, X.AfficherMoyenneClasse);
  S.Champ(N.AfficherMoyenneInfSup, X.AfficherMoyenneInfSup);
  S.Champ(N.AfficherRappelMoyenne, X.AfficherRappelMoyenne);
  S.Champ(N.AfficherMoyenneAnnuelle, X.AfficherMoyenneAnnuelle);
  S.Champ(N.AfficherClassementEleve, X.AfficherClassementEleve);
  S.Champ(N.EvolutionEleve.Affiche, X.EvolutionEleve.Affiche);
  Enumeration(S, N.EvolutionEleve.GenreEvolution, X.EvolutionEleve.GenreEvolution);
  S.Champ(N.EvolutionEleve.Tolerance, X.EvolutionEleve.Tolerance);
  S.Champ(N.AfficherMoyenneGenerale, X.AfficherMoyenneGenerale);
  Intitules(S, N.Appreciations, X.Appreciations);
  S.Champ(N.NombreAppreciations, X.NombreAppreciations);
  S.Champ(N.AfficherMoyenneSupInf_Classe, X.AfficherMoyenneSupInf_Classe);
  S.Champ(N.AfficherRepartitionMoyenne_Classe, X.AfficherRepartitionMoyenne_Classe);
  S.Champ(N.AfficherAbsences_Pied, X.AfficherAbsences_Pied);
  S.Champ(N.AfficherCadreAdresse, X.AfficherCadreAdresse);
  S.Champ(N.AfficherAbsencesInjustifiees_Pied, X.AfficherAbsencesInjustifiees_Pied);
  S.Champ(N.AfficherRetards_Pied, X.AfficherRetards_Pied);
  S.Champ(N.AfficherHCoursManquees_Pied, X.AfficherHCoursManquees_Pied);
  S.Champ(N.ParamAffPunitions.AfficherTotal, X.ParamAffPunitions.AfficherTotal);
  S.Champ(N.ParamAffPunitions.AfficherDetail, X.ParamAffPunitions.AfficherDetail);
  S.Champ(N.ParamAffSanctions.AfficherTotal, X.ParamAffSanctions.AfficherTotal);
  S.Champ(N.ParamAffSanctions.AfficherDetail, X.ParamAffSanctions.AfficherDetail);
  Drapeaux(S, N.OrientationVisible, X.OrientationVisible);
  Intitules(S, N.AppreciationsGenerales, X.AppreciationsGenerales);
  S.Champ(N.NombreAppreciationsGenerales, X.NombreAppreciationsGenerales);
  Intitule(S, N.ASSR, X.ASSR);
  Intitule(S, N.B2I, X.B2I);
  Intitule(S, N.AFPS, X.AFPS);
  Drapeaux(S, N.AffichageCompetence.AfficherPilier, X.AffichageCompetence.AfficherPilier);
  S.Champ(N.AffichageCompetence.AfficherCompetenceAcquise, X.AffichageCompetence.AfficherCompetenceAcquise);
  S.Champ(N.AffichageCompetence.AfficherResultat, X.AffichageCompetence.AfficherResultat);
  S.Champ(N.AfficherResponsable, X.AfficherResponsable);
  S.Champ(N.NomSignataire, X.NomSignataire);
  S.Champ(N.AfficherSignature, X.AfficherSignature);
  auto& AN = N.AffichageAbsenceBulletinClasse;
  auto& AX = X.AffichageAbsenceBulletinClasse;
  S.Champ(AN.AfficherAbsences, AX.AfficherAbsences);
  S.Champ(AN.PreciserAbsencesInjustifiees, AX.PreciserAbsencesInjustifiees);
  S.Champ(AN.AfficherUniquementInjustifiees, AX.AfficherUniquementInjustifiees);
  S.Champ(AN.AfficherRetards, AX.AfficherRetards);
  S.Champ(AN.AfficherPunitions, AX.AfficherPunitions);
  S.Champ(AN.AfficherSanctions, AX.AfficherSanctions);
  S.Champ(N.OrientationPortrait, X.OrientationPortrait);
  auto& EN = Elements(N.EsthetiqueBulletin);
  auto& EX = Elements(X.EsthetiqueBulletin);
  static_assert(std::tuple_size_v<std::remove_reference_t<decltype(EN)>> ==
                std::tuple_size_v<std::remove_reference_t<decltype(EX)>>);
  for (size_t I = 0; I < EN.size(); ++I) {
    S.Champ(EN[I].AvecCadre, EX[I].AvecCadre);
    S.Champ(EN[I].CouleurFond, EX[I].CouleurFond);
  }
  if constexpr (std::is_same_v<TNet, TypeNetBulletin>) {
    S.Champ(N.AfficherItemsValides, X.AfficherItemsValides);
    S.Champ(N.AfficherEvaluations, X.AfficherEvaluations);
    S.Champ(N.AfficherECTS, X.AfficherECTS);
    S.Champ(N.AfficherOrientationComplete, X.AfficherOrientationComplete);
    S.Champ(N.AfficherNombreAbsenceInternat, X.AfficherNombreAbsenceInternat);
    S.Champ(N.AfficherNombreAbsenceDemiPension, X.AfficherNombreAbsenceDemiPension);
    S.Champ(N.AfficherCachetEtablissement, X.AfficherCachetEtablissement);
    S.Champ(N.AfficherNomCoSignataire, X.AfficherNomCoSignataire);
    S.Champ(N.NomCoSignataire, X.NomCoSignataire);
    S.Champ(N.AfficherCoSignature, X.AfficherCoSignature);
    S.template Reference<TXiEntete>(N.IdentEntete, X.NumeroEntete, true, u"IdentEntete", N.Ident);
  }
}

}  // namespace

void TNetBulletin::ConvertirNetEnXi(const TypeNetBulletin& ANet, TypeBulletin& AXi, TRef<IErreur>& AErreur, Integer) {
  Transferer(TSensConversionNet{true, this, &AErreur}, const_cast<TypeNetBulletin&>(ANet), AXi);
  AXi.OrigineCreation = EnumerationStockee<TypeOrigineCreationBulletin>(ANet.OrigineCreation, AErreur);
}

void TNetBulletin::ConvertirXiEnNet(const TypeBulletin& AXi, TypeNetBulletin& ANet, TRef<IErreur>& AErreur, Cardinal,
                                    Integer) {
  Transferer(TSensConversionNet{false, this, &AErreur}, ANet, const_cast<TypeBulletin&>(AXi));
  ANet.OrigineCreation = AXi.OrigineCreation;
}

void TNetBulletinAvant21_0_0::ConvertirNetEnXi(const TypeNetBulletinAvant21_0_0& ANet, TypeBulletin& AXi,
                                               TRef<IErreur>& AErreur, Integer) {
  AXi = TypeBulletin{};  // the fields this layout lacks stay zero, not the table's defaults
  Transferer(TSensConversionNet{true, this, &AErreur}, const_cast<TypeNetBulletinAvant21_0_0&>(ANet), AXi);
  AXi.OrigineCreation = TXiBulletin::EstNomBulletinStandard(AXi.Nom) ? OCB_Pre_Standard : OCB_Utilisateur;
  const TXiEntete* Entetes = TableDeBase<TXiEntete>();
  AXi.NumeroEntete = Entetes ? Entetes->NumeroEntetePrincipal() : 0;
}

void TGestionnaireArticlesInitiauxBulletin::InitialiserArticlesSysteme(bool ALectureSeule) {
  TXiBulletin* Table = BaseXiDor().Table<TXiBulletin>();
  if (!Table) return;
  const String Nom = Texte(SBulletinStandard);
  const Cardinal Numero = TrouverOuCreer(
      *Table, OCB_Pre_Standard, [&] { return Table->GetNumeroBulletinPredefini(OCB_Pre_Standard); },
      [&] { return Table->GetNumeroBulletinDeNom(Nom); },
      [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerBulletin(B, Nom); }, true, ALectureSeule,
      u"TGestionnaireArticlesInitiauxBulletin.InitialiserArticlesSysteme");
  if (Numero != 0) Table->AjouterBulletinVerrouille(Numero);
  Table->SetNumeroBulletinStandard(Numero);
}

TNetXi* TInstanciateurBulletin::Instancier(TNetBaseDor* ANetBase) {
  // This product's bases below 20 have no report-card layout here: they get what a table
  // without layouts gets.
  TNetXi* Table = ANetBase->GetProduitOrigine() == PQV_VELTRAC && VersionInferieure(ANetBase->GetVersion(), CreerVersion({20}))
                      ? ANetBase->InstancierTableGeneree(u"BULLETIN")
                      : Declarer(ANetBase);
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiBulletin::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxBulletin>(Base).get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(BULLETIN, &TInstanciateurBulletin::Instancier)

}  // namespace qv
