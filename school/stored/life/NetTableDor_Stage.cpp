/*
 * Converts internships between their stored layouts and the table's article. What an older record
 * holds but the article does not, its date range and its teacher, goes to two converters that
 * Instancier registers with the base. The dates are handed over while the record is converted, the
 * teacher only after the article is read, when its number is known.
 */
#include "school/stored/life/NetTableDor_Stage.h"

#include <type_traits>

#include "school/stored/core/ChampsStockesDor.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/life/ConvertisseursStages.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_OffreDeStage.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_Stage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

namespace {

// This product's older internships: the range to the dates' converter; below 12 the detailed
// subject from the older texts' table and the history check when the student was not found;
// from 12 the state a 4-byte ordinal.
template <class TLayout, class TNet>
void ConvertirStageAncien(TLayout& T, const TNet& N, TypeStage& X, TRef<IErreur>& E, Integer AFlag) {
  if (AFlag == 2) {  // a deletion's record: its ident alone counts
    X.Ident = N.Ident;
    return;
  }
  CopierChampsNetEnXi(T, N, X, E);
  if constexpr (std::is_same_v<TNet, TypeNetStageVLTAvantDorvan>) {
    // Only this older layout takes its state from here; the others take the branch below, which
    // rebuilds the subject's text instead.
    X.Etat = EnumerationOctetBas<TypeEtatStage>(N.Etat, E);
  } else {
    X.SujetDetaille = LireChaineTexteVltAvant1200(T, N.IdentSujetDetaille);
    // A student number of 0 with a stored ident means the lookup failed; a record that named no
    // student is not concerned.
    if (X.NumeroEleve == 0 && N.IdentEleve != 0) AbandonnerSiEleveHistorique(T.GetConvertisseurs(), N.IdentEleve, E);
  }
  // This layout has no interruption date, so 0 stands for none.
  if constexpr (std::is_same_v<TNet, TypeNetStageVLTAvant11_0_0>) X.DateInterruption = 0;
  AjouterDatesAnciennes(T, CNomConvertisseurDatesStage, N.Ident, N.DateDebut, N.DateFin, E);
}

}  // namespace

QV_CONVERSIONS_Stage

void TNetStage::ConvertirNetEnXi(const TypeNetStage& N, TypeStage& X, TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(*this, N, X, E);
  // Set after the copy because the stored state is four bytes wide and only its low byte counts: a
  // stored 0x00000102 is read as 2.
  X.Etat = EnumerationOctetBas<TypeEtatStage>(N.Etat, E);
}

void TNetStage::ConvertirXiEnNet(const TypeStage& X, TypeNetStage& N, TRef<IErreur>& E, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, E);
  N.Etat = static_cast<Cardinal>(X.Etat);
}

// After each oldest internship read: its teacher, when it names one, kept for the upgrade.
void TNetStageVLTAvant11_0_0::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur,
                                                  const void* AXi) {
  // The inherited handling runs first, even for a record that the next test leaves out.
  TNetXiDorLecture::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  if (!ANet || ANumero == 0) return;
  const Cardinal Ident = static_cast<const TypeNetStageVLTAvant11_0_0*>(ANet)->IdentProfesseur;
  if (Ident == 0) return;
  // An unknown teacher gives 0 and is not kept, while the internship itself remains.
  const Cardinal Professeur = IdentVersNumero<TXiProfesseur>(Ident, false, AErreur);
  auto* Map = ConvertisseurAvantDorvan<TConvertisseurProfesseursStageVLTAvant11>(GetConvertisseurs(),
                                                                                CNomConvertisseurProfesseursStage);
  // Keyed by the internship's number, unlike the dates, which are filed under its ident.
  if (Map && Professeur != 0) Map->Affecter(ANumero, Professeur);
}

TNetXi* TInstanciateurStage::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  TBaseXi* Base = ANetBase->GetBaseXi();
  // Both registrations need the declared table, and their names must match those used when the
  // records are read.
  RecenserConvertisseurStage(Table, ANetBase, CNomConvertisseurDatesStage, 20, [&] {
    return TRef<IInterface>(
        static_cast<IConvertisseurPostLecture*>(Construire<TConvertisseurDatesStageVLTAvantDorvan>(Base)));
  });
  RecenserConvertisseurStage(Table, ANetBase, CNomConvertisseurProfesseursStage, 11, [] {
    return TRef<IInterface>(static_cast<IInterface*>(Construire<TConvertisseurProfesseursStageVLTAvant11>()));
  });
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(STAGE, &TInstanciateurStage::Instancier)

}  // namespace qv
