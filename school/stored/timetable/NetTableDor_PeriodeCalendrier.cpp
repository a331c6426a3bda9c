#include "school/stored/timetable/NetTableDor_PeriodeCalendrier.h"

#include "core/base/Collation.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"

namespace qv {

const char16_t* const CLibellePeriodeAnneeComplete = u"  Année Complète";

namespace {

bool MemeTexteSansCasse(const String& A, StringView B) { return ComparerTextes(A, B, STX_SansCasse) == 0; }

// "1" to "52" exactly as a number is written: no sign, no leading zero, no blank.
bool EstNumeroSemaine(const String& ATexte) {
  if (ATexte.empty() || ATexte.size() > 2 || ATexte[0] == u'0') return false;
  Integer N = 0;
  for (char16_t C : ATexte) {
    if (C < u'0' || C > u'9') return false;
    N = N * 10 + (C - u'0');
  }
  return N >= 1 && N <= 52;
}

}  // namespace

TypeOrigineCreationPeriodeCalendrier OrigineDeLibelleRacineKRT(const String& ALibelleRacine, Byte APays) {
  const char16_t* Trimestres[3] = {u"Trimestre 1", u"Trimestre 2", u"Trimestre 3"};
  const char16_t* Semestres[2] = {u"Semestre 1", u"Semestre 2"};
  if (APays == 1) {
    Semestres[0] = u"Quadrimestre 1";
    Semestres[1] = u"Quadrimestre 2";
  } else if (APays == 4) {
    Trimestres[0] = u"Trimester 1";
    Trimestres[1] = u"Trimester 2";
    Trimestres[2] = u"Trimester 3";
  } else if (APays == 6) {
    Trimestres[0] = u"Term 1";
    Trimestres[1] = u"Term 2";
    Trimestres[2] = u"Term 3";
    Semestres[0] = u"Semester 1";
    Semestres[1] = u"Semester 2";
  }
  if (MemeTexteSansCasse(ALibelleRacine, CLibellePeriodeAnneeComplete)) return OCPC_Pre_AnneeComplete;
  for (const char16_t* T : Trimestres)
    if (MemeTexteSansCasse(ALibelleRacine, T)) return OCPC_Expl_Trimestriel;
  for (const char16_t* S : Semestres)
    if (MemeTexteSansCasse(ALibelleRacine, S)) return OCPC_Expl_Semestriel;
  if (MemeTexteSansCasse(ALibelleRacine, u"F") || EstNumeroSemaine(ALibelleRacine)) return OCPC_Expl_Hebdo;
  return OCPC_Utilisateur;
}

void TNetPeriodeCalendrierKRTAvant1600::ConvertirNetEnXi(const TypeNetPeriodeCalendrierKRTAvant1600& ANet,
                                                         TypePeriodeCalendrier& AXi, TRef<IErreur>& AErreur,
                                                         Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  AXi.OrigineCreation = OrigineDeLibelleRacineKRT(AXi.LibelleRacine, GetPaysCourant());
}

// The whole-year period: the period of that origin, else (not on a read-only base) one created
// through the periods' service, weeks 1 to 52; never a period adopted by its label. Its number
// (0 when none) becomes the table's whole-year period; a failure is journalled.
void TGestionnaireArticlesInitiauxPeriodeCalendrier::InitialiserArticlesPredefinis(bool ALectureSeule) {
  TXiPeriodeCalendrier* Table = BaseXiDor().Table<TXiPeriodeCalendrier>();
  if (!Table) return;
  TypePeriodeCalendrier Periode;
  Table->InitialiserContenu(Periode);
  Periode.OrigineCreation = OCPC_Pre_AnneeComplete;
  Periode.Libelle = CLibellePeriodeAnneeComplete;
  Periode.Abreviation = u"AC";
  Periode.LibelleRacine = u"AC";
  Periode.DomainePeriode = TypeDomaine(TypeDomaine::Masque);
  Cardinal Numero = Table->NumeroDeCleFiltree(Table->FIndexOrigine, Periode);
  if (Numero == 0 && !ALectureSeule)
    Numero = CreerParServices(u"TGestionnaireArticlesInitiauxPeriodeCalendrier", [&](IServicesConversionNet& S, TBaseXi* B) {
      return S.CreerPeriodeCalendrier(B, Periode);
    });
  Table->SetNumeroPeriodeAnneeComplete(Numero);
}

QV_INSTANCIATEUR_NET_DOR(PERIODECALENDRIER, &TInstanciateurPeriodeCalendrier::Instancier)

}  // namespace qv
