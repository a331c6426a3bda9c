#include "school/stored/assessment/NetTableDor_Bulletin.h"

#include <type_traits>

#include "core/base/ResourceString.h"
#include "school/stored/core/ChampsStockesDor.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_Entete.h"

namespace qv {

QV_RESOURCESTRING(SBulletinStandard, u"Standard")
// The certificates' labels a report card of this product below 11 shows.
QV_RESOURCESTRING(SIntituleASSR, u"Attestation Scolaire de Sécurité Routière ")
QV_RESOURCESTRING(SIntituleB2I, u"Brevet Informatique et Internet")
QV_RESOURCESTRING(SIntituleAFPS, u"Unité d'enseignement \"Prévention et secours civiques de niveau 1\"")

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
// A label of the older layouts, read only: its short text (a length past its room is an error of
// the record, the text capped) and its flag.
template <class TNetIntitule>
void IntituleAncien(const TNetIntitule& N, TypeIntituleBulletin& X, TRef<IErreur>& AErreur) {
  X.IntituleBulletin = TexteCourtControle(N.IntituleBulletin, AErreur);
  X.Affiche = N.Affiche;
}
void Intitule(const TSensConversionNet& S, TypeNetIntituleBulletinVLTAvantDorvan& N, TypeIntituleBulletin& X) {
  IntituleAncien(N, X, *S.Erreur);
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
void IntitulesAnciens(TNet& N, TXi& X, TRef<IErreur>& AErreur) {
  auto& LN = Elements(N);
  auto& LX = Elements(X);
  static_assert(std::tuple_size_v<std::remove_reference_t<decltype(LN)>> ==
                std::tuple_size_v<std::remove_reference_t<decltype(LX)>>);
  for (size_t I = 0; I < LN.size(); ++I) IntituleAncien(LN[I], LX[I], AErreur);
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

// The evolution's three fields, in both directions.
template <class TNet>
void Evolution(const TSensConversionNet& S, TNet& N, TypeEvolutionEleve& X) {
  S.Champ(N.Affiche, X.Affiche);
  Enumeration(S, N.GenreEvolution, X.GenreEvolution);
  S.Champ(N.Tolerance, X.Tolerance);
}

template <class TNet>
void Punitions(const TSensConversionNet& S, TNet& N, TypeParamPunitionsBulletin& X) {
  S.Champ(N.AfficherTotal, X.AfficherTotal);
  S.Champ(N.AfficherDetail, X.AfficherDetail);
}

// The blocks every layout from 11 holds: the evolution, the labels and their counts' arrays, the
// punishments' and sanctions' display, the orientation steps, the competences, the class report's
// absences and the foot blocks' frames and colours (the stored labels and foot blocks differ by
// layout, their fields do not).
template <class TNet>
void TransfererBlocs(const TSensConversionNet& S, TNet& N, TypeBulletin& X) {
  Evolution(S, N.EvolutionEleve, X.EvolutionEleve);
  Intitules(S, N.Appreciations, X.Appreciations);
  Punitions(S, N.ParamAffPunitions, X.ParamAffPunitions);
  Punitions(S, N.ParamAffSanctions, X.ParamAffSanctions);
  Drapeaux(S, N.OrientationVisible, X.OrientationVisible);
  Intitules(S, N.AppreciationsGenerales, X.AppreciationsGenerales);
  Intitule(S, N.ASSR, X.ASSR);
  Intitule(S, N.B2I, X.B2I);
  Intitule(S, N.AFPS, X.AFPS);
  Drapeaux(S, N.AffichageCompetence.AfficherPilier, X.AffichageCompetence.AfficherPilier);
  S.Champ(N.AffichageCompetence.AfficherCompetenceAcquise, X.AffichageCompetence.AfficherCompetenceAcquise);
  S.Champ(N.AffichageCompetence.AfficherResultat, X.AffichageCompetence.AfficherResultat);
  auto& AN = N.AffichageAbsenceBulletinClasse;
  auto& AX = X.AffichageAbsenceBulletinClasse;
  S.Champ(AN.AfficherAbsences, AX.AfficherAbsences);
  S.Champ(AN.PreciserAbsencesInjustifiees, AX.PreciserAbsencesInjustifiees);
  S.Champ(AN.AfficherUniquementInjustifiees, AX.AfficherUniquementInjustifiees);
  S.Champ(AN.AfficherRetards, AX.AfficherRetards);
  S.Champ(AN.AfficherPunitions, AX.AfficherPunitions);
  S.Champ(AN.AfficherSanctions, AX.AfficherSanctions);
  auto& EN = Elements(N.EsthetiqueBulletin);
  auto& EX = Elements(X.EsthetiqueBulletin);
  static_assert(std::tuple_size_v<std::remove_reference_t<decltype(EN)>> ==
                std::tuple_size_v<std::remove_reference_t<decltype(EX)>>);
  for (size_t I = 0; I < EN.size(); ++I) {
    S.Champ(EN[I].AvecCadre, EX[I].AvecCadre);
    S.Champ(EN[I].CouleurFond, EX[I].CouleurFond);
  }
}

// The older layouts from 11: the fields of the same name, the blocks, the origin from the name;
// every field they lack stays zero, the print header too.
template <class TNet>
void LireBulletinAncien(TNetXiDor& ATable, const TNet& N, TypeBulletin& X, TRef<IErreur>& AErreur) {
  X = TypeBulletin();
  CopierChampsNetEnXi(ATable, N, X, AErreur);
  TransfererBlocs(TSensConversionNet{true, &ATable, &AErreur}, const_cast<TNet&>(N), X);
  X.OrigineCreation = TXiBulletin::EstNomBulletinStandard(X.Nom) ? OCB_Pre_Standard : OCB_Utilisateur;
}

}  // namespace

void TNetBulletin::ConvertirNetEnXi(const TypeNetBulletin& ANet, TypeBulletin& AXi, TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  TransfererBlocs(TSensConversionNet{true, this, &AErreur}, const_cast<TypeNetBulletin&>(ANet), AXi);
}

void TNetBulletin::ConvertirXiEnNet(const TypeBulletin& AXi, TypeNetBulletin& ANet, TRef<IErreur>& AErreur, Cardinal,
                                    Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  TransfererBlocs(TSensConversionNet{false, this, &AErreur}, ANet, const_cast<TypeBulletin&>(AXi));
}

// Every other base below 21: the print header is the base's main one.
void TNetBulletinAvant21_0_0::ConvertirNetEnXi(const TypeNetBulletinAvant21_0_0& ANet, TypeBulletin& AXi,
                                               TRef<IErreur>& AErreur, Integer) {
  LireBulletinAncien(*this, ANet, AXi, AErreur);
  const TXiEntete* Entetes = TableDeBase<TXiEntete>();
  AXi.NumeroEntete = Entetes ? Entetes->NumeroEntetePrincipal() : 0;
}

// This product from 11 to 19: the print header is left to the manager, which gives those without
// one the main one once the table is read. The flags of the header's absences and the address on
// the envelope have no field here.
void TNetBulletinVltAvantDorvan::ConvertirNetEnXi(const TypeNetBulletinVltAvantDorvan& ANet, TypeBulletin& AXi,
                                                  TRef<IErreur>& AErreur, Integer) {
  LireBulletinAncien(*this, ANet, AXi, AErreur);
}

// At 11 the competences had seven pillars: the eighth is not shown.
void TNetBulletinVLTAvant12_0_0::ConvertirNetEnXi(const TypeNetBulletinVLTAvant12_0_0& ANet, TypeBulletin& AXi,
                                                  TRef<IErreur>& AErreur, Integer) {
  LireBulletinAncien(*this, ANet, AXi, AErreur);
  AXi.AffichageCompetence.AfficherPilier[PC_CompetencesPersonnalisees] = false;
}

// Below 11: the table's defaults first, so that every option of later versions keeps its
// default; the fields of the same name (the texts from the code page), the labels' texts and
// flags, the evolution, the punishments' and sanctions' display and the orientation steps; each
// foot count shown when the report or the school-life report showed it. The three certificates
// take their fixed labels and keep their stored flags. The layout has no address-frame option: the
// frame keeps its default (the unjustified lateness flag does not set it).
void TNetBulletinVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetBulletinVLTAvant11_0_0& N, TypeBulletin& X,
                                                  TRef<IErreur>& AErreur, Integer) {
  if (auto* Table = TableDeBase<TXiBulletin>())
    Table->InitialiserContenu(X);
  else
    X = TypeBulletin{};
  CopierChampsNetEnXi(*this, N, X, AErreur);
  X.OrigineCreation = TXiBulletin::EstNomBulletinStandard(X.Nom) ? OCB_Pre_Standard : OCB_Utilisateur;
  auto& Stocke = const_cast<TypeNetBulletinVLTAvant11_0_0&>(N);
  IntitulesAnciens(Stocke.Appreciations, X.Appreciations, AErreur);
  IntitulesAnciens(Stocke.AppreciationsGenerales, X.AppreciationsGenerales, AErreur);
  const TSensConversionNet S{true, this, &AErreur};
  Evolution(S, Stocke.EvolutionEleve, X.EvolutionEleve);
  Punitions(S, Stocke.ParamAffPunitions, X.ParamAffPunitions);
  Punitions(S, Stocke.ParamAffSanctions, X.ParamAffSanctions);
  Drapeaux(S, Stocke.OrientationVisible, X.OrientationVisible);
  X.AfficherAbsences_Pied = N.AfficherAbsences || N.AfficherAbsencesVS;
  X.AfficherAbsencesInjustifiees_Pied = N.PreciserAbsencesInjustifiees || N.PreciserAbsencesInjustifieesVS;
  X.AfficherRetards_Pied = N.AfficherRetards || N.AfficherRetardsVS;
  X.AfficherHCoursManquees_Pied = N.AfficherHCoursManquees || N.AfficherHCoursManqueesVS;
  X.ASSR = {Texte(SIntituleASSR), N.ASSR.Affiche};
  X.B2I = {Texte(SIntituleB2I), N.B2I.Affiche};
  X.AFPS = {Texte(SIntituleAFPS), N.AFPS.Affiche};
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
  DonnerEntetePrincipale(*Table, ALectureSeule);
}

TNetXi* TInstanciateurBulletin::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  if (TBaseXi* Base = ANetBase->GetBaseXi())
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiBulletin::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxBulletin>(Base).get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(BULLETIN, &TInstanciateurBulletin::Instancier)

}  // namespace qv
