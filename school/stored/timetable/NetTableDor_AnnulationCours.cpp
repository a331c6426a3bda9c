/*
 * Turns stored cancellations into table records, and writes the current layout back. Each
 * ConvertirNetEnXi empties the error, then goes through LireCoursEtDomaine for the shared fields,
 * directly or by LireCauseSignee, before it settles the cause. The layouts differ in how that
 * cause is stored: a kind with an ident, or one signed number decoded by GenreDeCauseSignee.
 * Reading a signed cause can also label the course through the conversion services, a side effect
 * outside the record.
 */
#include "school/stored/timetable/NetTableDor_AnnulationCours.h"

#include <type_traits>

#include "core/config/JournalEvenements.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"

namespace qv {

namespace {

constexpr Integer cModeSuppression = 2;

// The course (required) and the weeks, the fields every layout shares, with the current
// layout's kind of cause; the weeks alone of this product's bases below 11 make a domain.
template <class TTable, class TNet>
void LireCoursEtDomaine(TTable& T, const TNet& N, TypeAnnulationCours& X, TRef<IErreur>& E) {
  CopierChampsNetEnXi(T, N, X, E);
  // Compiled only for layouts whose weeks have another type than TypeDomaine; the domain is then
  // built explicitly from the stored value.
  if constexpr (!std::is_same_v<decltype(TNet::DomaineAnnulation), TypeDomaine>)
    X.DomaineAnnulation = TypeDomaine(N.DomaineAnnulation);
}

template <class TTable>
Cardinal Absence(TTable& T, Cardinal AIdent, bool AObligatoire, TRef<IErreur>& E, Cardinal AIdentArticle) {
  return T.template IdentVersNumero<TXiAbsenceRessource>(AIdent, AObligatoire, E, u"IdentCauseAnnulation",
                                                        AIdentArticle);
}

// A signed cause of the older layouts; the council label asked through the conversion services,
// a failure journalled and passed over.
template <class TTable, class TNet>
void LireCauseSignee(TTable& T, const TNet& N, TypeAnnulationCours& X, TRef<IErreur>& E, bool AVLT, bool ALabelAutorise) {
  LireCoursEtDomaine(T, N, X, E);
  bool LabelConseil = false;
  X.GenreCauseAnnulation = GenreDeCauseSignee(N.IdentCauseAnnulation, AVLT, LabelConseil);
  // Only a positive cause is an ident, so the cast never sees a negative number; 0 and the
  // negative codes give article 0.
  X.NumeroCauseAnnulation =
      N.IdentCauseAnnulation > 0 ? Absence(T, static_cast<Cardinal>(N.IdentCauseAnnulation), true, E, N.Ident) : 0;
  // Labelling needs the course number and the weeks, so it comes after LireCoursEtDomaine; a
  // course number of 0 leaves nothing to label.
  if (!LabelConseil || !ALabelAutorise || X.NumeroCours == 0) return;
  try {
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    // Thrown to reach the handler below, so absent services are journalled like a failed call and
    // the converted record is kept.
    if (!Services) throw std::runtime_error("IServicesConversionNet");
    Services->EtiqueterCoursPourConseilSiPasDeja(T.GetBaseXi(), X.NumeroCours, X.DomaineAnnulation);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"ANNULATIONCOURS : étiquette de conseil de classe");
  }
}

}  // namespace

// Example: -3 gives cacManuelle with ALabelConseil true when ALayoutVLT is set; otherwise it
// leaves the switch and gives cacAbsence, as -7 does in both cases.
TypeCauseAnnulationCours GenreDeCauseSignee(Integer ACause, bool ALayoutVLT, bool& ALabelConseil) {
  ALabelConseil = false;
  if (ACause > 0) return cacAbsence;
  switch (ACause) {
    case 0: return cacManuelle;
    case -1: return cacPourFairePlace;
    case -2: return cacTemporaire;
    case -3:
      if (!ALayoutVLT) break;
      ALabelConseil = true;
      return cacManuelle;
    default: break;
  }
  return cacAbsence;
}

void TNetAnnulationCours::ConvertirNetEnXi(const TypeNetAnnulationCours& N, TypeAnnulationCours& X, TRef<IErreur>& E,
                                           Integer AFlag) {
  E.Vider();
  if (AFlag == cModeSuppression) return;
  LireCoursEtDomaine(*this, N, X, E);
  // Tests the kind that the call above has just filled in, so the order matters. An ident of 0 is
  // accepted here, unlike in the signed layouts, where a positive cause must be found.
  X.NumeroCauseAnnulation = X.GenreCauseAnnulation == cacAbsence ? Absence(*this, N.IdentCauseAnnulation, false, E, N.Ident) : 0;
}

void TNetAnnulationCours::ConvertirXiEnNet(const TypeAnnulationCours& X, TypeNetAnnulationCours& N, TRef<IErreur>& E,
                                           Cardinal, Integer) {
  E.Vider();
  CopierChampsXiEnNet(*this, X, N, E);
  N.IdentCauseAnnulation =
      X.GenreCauseAnnulation == cacAbsence ? NumeroVersIdent<TXiAbsenceRessource>(X.NumeroCauseAnnulation, true, E) : 0;
}

void TNetAnnulationCoursKRTAvant1600::ConvertirNetEnXi(const TypeNetAnnulationCoursKRTAvant1600& N,
                                                       TypeAnnulationCours& X, TRef<IErreur>& E, Integer AFlag) {
  E.Vider();
  if (AFlag == cModeSuppression) return;
  // With ALayoutVLT false, -3 never asks for a label, so the last argument has no effect here.
  LireCauseSignee(*this, N, X, E, false, false);
}

void TNetAnnulationCoursKRTAvantDorvan::ConvertirNetEnXi(const TypeNetAnnulationCoursKRTAvantDorvan& N,
                                                         TypeAnnulationCours& X, TRef<IErreur>& E, Integer AFlag) {
  E.Vider();
  if (AFlag == cModeSuppression) return;
  LireCoursEtDomaine(*this, N, X, E);
  // Only an absence looks up an article; the other three kinds ignore the stored ident.
  switch (EnumerationStockee<TypeGenreCauseAnnulation>(N.GenreCauseAnnulation, E)) {
    case gcaTemporaire: X.GenreCauseAnnulation = cacTemporaire; break;
    case gcaPourFairePlace: X.GenreCauseAnnulation = cacPourFairePlace; break;
    case gcaManuelle: X.GenreCauseAnnulation = cacManuelle; break;
    case gcaAbsence:
      X.GenreCauseAnnulation = cacAbsence;
      X.NumeroCauseAnnulation = Absence(*this, N.IdentCauseAnnulation, false, E, N.Ident);
      break;
  }
}

void TNetAnnulationCoursVLTAvant11_0_0::ConvertirNetEnXi(const TypeNetAnnulationCoursVLTAvant11_0_0& N,
                                                         TypeAnnulationCours& X, TRef<IErreur>& E, Integer AFlag) {
  E.Vider();
  // No early return on a deletion: the record is still converted, and the mode only holds back the
  // council label.
  LireCauseSignee(*this, N, X, E, true, AFlag != cModeSuppression);
}

void TNetAnnulationCoursVLTAvantDorvan::ConvertirNetEnXi(const TypeNetAnnulationCoursVLTAvantDorvan& N,
                                                         TypeAnnulationCours& X, TRef<IErreur>& E, Integer AFlag) {
  E.Vider();
  LireCauseSignee(*this, N, X, E, true, AFlag != cModeSuppression);
}

QV_INSTANCIATEUR_NET_DOR(ANNULATIONCOURS, &TInstanciateurAnnulationCours::Instancier)

}  // namespace qv
