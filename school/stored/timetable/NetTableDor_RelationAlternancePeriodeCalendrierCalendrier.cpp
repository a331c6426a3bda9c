/*
 * Works out the origin of alternation-period-calendar links stored without one, and makes sure the
 * built-in links exist. While records are read, ConvertirNetEnXi copies the fields and then has
 * OrigineDeRelationKRT classify the link from the three articles it names. The initial-articles
 * manager finds or creates the empty link and asks the conversion services for the yearly ones.
 * Instancier declares the table and registers a post-read converter for those built-in articles.
 * The classification reads other tables, so the alternations, periods and calendars have to be
 * loaded before the links that use them.
 */
#include "school/stored/timetable/NetTableDor_RelationAlternancePeriodeCalendrierCalendrier.h"

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace qv {

namespace {

// Number 0 and a missing table both give null, so callers need a single test. The pointer leads
// into the table's own article and is not a copy.
template <class TTable>
const typename TTable::TEnregistrement* ArticleLisible(const TTable* ATable, Cardinal ANumero) {
  if (!ATable || ANumero == 0) return nullptr;
  const auto* Article = ATable->GetArticle(ANumero, gaNil);
  return Article ? &Article->FContenu : nullptr;
}

}  // namespace

// The tests run from the empty alternation to the built-in yearly ones, and whatever matches
// neither falls through to the user's origin.
TypeOrigineCreationRAPCC OrigineDeRelationKRT(const TXiAlternance* AAlternances, const TXiPeriodeCalendrier* APeriodes,
                                              const TXiCalendrier* ACalendriers, Cardinal AAlternance,
                                              Cardinal APeriode, Cardinal ACalendrier) {
  const TypeAlternance* Alternance = ArticleLisible(AAlternances, AAlternance);
  const TypePeriodeCalendrier* Periode = ArticleLisible(APeriodes, APeriode);
  if (!Alternance || !Periode) return OCRAPCC_Utilisateur;
  const bool AnneeComplete = Periode->OrigineCreation == OCPC_Pre_AnneeComplete;
  if (Alternance->OrigineCreation == OCA_Vide) {
    // The calendar is only compared with 0 here and never read, so a number with no readable
    // article behind it still gives the yearly origin.
    if (AnneeComplete) return ACalendrier != 0 ? OCRAPCC_Pre_AltVidePeAnnuelle : OCRAPCC_Vide;
    // With an empty alternation over a partial period, calendar 0 or an unreadable calendar skips
    // this block; OCA_Vide is not among the cases below, so the link ends as the user's.
    if (const TypeCalendrier* Calendrier = ArticleLisible(ACalendriers, ACalendrier)) {
      // The period has to match the calendar's own model to be explicit: a Trimestriel calendar
      // with an OCPC_Expl_Trimestriel period gives OCRAPCC_Expl_Trimestrielles, while the same
      // calendar with an OCPC_Expl_Semestriel period gives OCRAPCC_Pre_AltVidePeriode.
      switch (Calendrier->ModeleCalendrier) {
        case Trimestriel:
          return Periode->OrigineCreation == OCPC_Expl_Trimestriel ? OCRAPCC_Expl_Trimestrielles : OCRAPCC_Pre_AltVidePeriode;
        case Semestriel:
          return Periode->OrigineCreation == OCPC_Expl_Semestriel ? OCRAPCC_Expl_Semestrielles : OCRAPCC_Pre_AltVidePeriode;
        case Hebdomadaire:
          return Periode->OrigineCreation == OCPC_Expl_Hebdo ? OCRAPCC_Expl_Hebdo : OCRAPCC_Pre_AltVidePeriode;
        default:
          return OCRAPCC_Pre_AltVidePeriode;
      }
    }
  }
  switch (Alternance->OrigineCreation) {
    case OCA_Pre_H:
    case OCA_Pre_Q:
    case OCA_Pre_Q1:
    case OCA_Pre_Q2:
      return AnneeComplete ? OCRAPCC_Expl_AltAnnuellesPeAnnuelle : OCRAPCC_Utilisateur;
    default:
      return OCRAPCC_Utilisateur;
  }
}

void TNetRelationAlternancePeriodeCalendrierKRTAvant1600::ConvertirNetEnXi(
    const TypeNetRelationAlternancePeriodeCalendrierKRTAvant1600& ANet,
    TypeRelationAlternancePeriodeCalendrierCalendrier& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // Must follow the field copy, since the classification takes its three numbers from AXi.
  AXi.OrigineCreation =
      OrigineDeRelationKRT(TableDeBase<TXiAlternance>(), TableDeBase<TXiPeriodeCalendrier>(),
                           TableDeBase<TXiCalendrier>(), AXi.NumeroAlternance, AXi.NumeroPeriodeCalendrier,
                           AXi.NumeroCalendrier);
}

// The empty link, in the preparation step: the link of that origin, else (not on a read-only
// base) one created through the conversion services between the empty alternation and the
// full-year period, without calendar. Its number (0 when none) becomes the table's built-in link;
// a failure is journalled.
void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::InitialiserArticlesSysteme(
    bool ALectureSeule) {
  auto* Table = BaseXiDor().Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  const TXiAlternance* Alternances = BaseXiDor().Table<TXiAlternance>();
  const TXiPeriodeCalendrier* Periodes = BaseXiDor().Table<TXiPeriodeCalendrier>();
  // Without the alternations or the periods the default link is left as it was, even if the empty
  // link is already in the table.
  if (!Table || !Alternances || !Periodes) return;
  Cardinal Numero = Table->LienRelationParOrigine(OCRAPCC_Vide);
  if (Numero == 0 && !ALectureSeule)
    Numero = CreerParServices(u"TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier",
                              [&](IServicesConversionNet& S, TBaseXi* B) {
                                // These arguments are the combination OrigineDeRelationKRT reads
                                // as OCRAPCC_Vide: empty alternation, full-year period, calendar
                                // 0. Changing one side alone would make the two disagree on what
                                // the empty link is.
                                return S.CreerRelationAlternancePeriodeCalendrierCalendrier(
                                    B, OCRAPCC_Vide, Alternances->GetNumeroParOrigine(OCA_Vide),
                                    Periodes->NumeroPeriodeAnneeComplete(), 0);
                              });
  // Also reached on a read-only base, where the number is the link found or 0.
  Table->SetNumeroRelationParDefaut(Numero);
}

// The yearly links without calendar, made through the conversion services (never on a read-only
// base); a failure is journalled.
void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::InitialiserArticlesPredefinis(
    bool ALectureSeule) {
  if (ALectureSeule || !BaseXiDor().Table<TXiRelationAlternancePeriodeCalendrierCalendrier>()) return;
  CreerParServices(u"TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier",
                   [](IServicesConversionNet& S, TBaseXi* B) {
                     S.CreerAnnuellesCalendrier(B, 0);
                     // The callback has to return a number; no single link stands for the yearly
                     // ones, so it gives 0 and the result is not used.
                     return Cardinal(0);
                   });
}

TNetXi* TInstanciateurRelationAlternancePeriodeCalendrierCalendrier::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  TDictionnaireConvertisseurs* C = Table ? Table->GetConvertisseurs() : nullptr;
  // The name is looked up first so that a dictionary already holding this converter does not
  // receive a second one.
  if (C && !C->Get(CNomConvertisseurLiensAlternancesInitiaux))
    C->AjouterTranslateur(CNomConvertisseurLiensAlternancesInitiaux,
                          TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(
                              Construire<TConvertisseurArticlesInitiauxApresLecture>(
                                  ANetBase, std::vector<String>{
                                                TXiRelationAlternancePeriodeCalendrierCalendrier::Classe().NomClasse()}))));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER,
                         &TInstanciateurRelationAlternancePeriodeCalendrierCalendrier::Instancier)

}  // namespace qv
