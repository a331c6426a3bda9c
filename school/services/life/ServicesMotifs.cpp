// The reasons' services: a rewrite keeps the stored ident; each deletion and the students'
// dispensation change run in one level of their own, undone whole when a step fails.
#include "school/services/life/ServicesMotifs.h"

#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/BaseDorSuivi.h"
#include "school/services/life/EnumerationsVerifiees.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/life/ServiceAbsenceFormatGEP.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceRetard.interface.h"

#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/tables/life/TableDor_AbsenceEleve.enregistrement.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "school/tables/life/Requetes_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceEleve.h"
#include "school/tables/life/TableDor_AbsenceFormatGEP.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"
#include "school/tables/life/TableDor_MotifAbsenceEleve.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "services/ServiceDeListe.h"

namespace qv {

namespace {

// Each record of ATable given, in the list's order (an index lists equal keys by number), the
// unknown reason through AEcrire (the record read, its reason set to 0, written back by its
// service).
template <class TTable, class TEcrire>
void DetacherDuMotif(const TTable& ATable, const TCardinalDynArray& ANumeros, TEcrire&& AEcrire) {
  for (const Cardinal N : ANumeros) {
    typename TTable::TEnregistrement R = ATable.Lire(N);
    R.NumeroMotif = 0;
    AEcrire(N, R);
  }
}

// One journal line per resource absence that its reason's deletion takes: the table, the
// absence's ident, its resource (genre and number), its places and the reason.
void JournaliserAbsencesSupprimees(const TXiAbsenceRessource& AAbsences, const TCardinalDynArray& ANumeros,
                                   const TypeMotifAbsenceRessource& AMotif) {
  for (const Cardinal N : ANumeros) {
    const TypeAbsenceRessource& A = AAbsences.Lire(N);
    AjouterEvenementSiPublie(
        u"Base", u"Information",
        u"Suppression avec le motif d'absence " + IntToStr(Integer(AMotif.Ident)) + u" (" + AMotif.Libelle + u")",
        AAbsences.ToString() + u" " + IntToStr(Integer(A.Ident)) + u" : ressource " +
            IntToStr(Integer(A.GenreRessource)) + u"/" + IntToStr(Integer(A.NumeroRessource)) + u", places " +
            IntToStr(Integer(A.PlaceDebut)) + u"-" + IntToStr(Integer(A.PlaceFin)),
        1);
  }
}

}  // namespace

void TServiceMotifAbsenceEleve::Modifier(Cardinal ANumeroMotifAbsenceEleve, const TypeMotifAbsenceEleve& AMotifAbsenceEleve) {
  ModifierSurModeleGardantIdent(FTable, ANumeroMotifAbsenceEleve, AMotifAbsenceEleve);
}

// The reason's absences recounted on the report card, in number order: 0 half-days for a
// dispensation reason, their length over the year otherwise.
void TServiceMotifAbsenceEleve::ModifierDispense(Cardinal ANumeroMotifAbsenceEleve, Boolean ADispense) {
  DansTransaction(this, [&] {
    ModifierArticleExistant(FTable, ANumeroMotifAbsenceEleve,
                            [&](TypeMotifAbsenceEleve& M) { M.Dispense = ADispense; });
    const TRequetesAbsenceEleve& Requetes = *BaseDor(BaseXi()).Requetes<TRequetesAbsenceEleve>();
    const TRef<IServiceAbsenceEleve> Absences = ServiceRecense<IServiceAbsenceEleve>(ListeProxies());
    for (const Cardinal N : TableDeBase<TXiAbsenceEleve>(BaseXi())->GetListeAbsencesDeMotif(ANumeroMotifAbsenceEleve))
      Absences->ModifierDJBulletin(N, Requetes.GetDureeAbsenceSurAnnee(N));
  });
}

// The national-format lateness lines keep their number: it is a lateness reason's.
void TServiceMotifAbsenceEleve::Supprimer(Cardinal ANumeroMotifAbsenceEleve) {
  const Cardinal M = ANumeroMotifAbsenceEleve;
  SupprimerArticleAvecCascade(this, FTable, M, false, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    const auto& Absences = *TableDeBase<TXiAbsenceEleve>(BaseXi());
    DetacherDuMotif(Absences, Absences.GetListeAbsencesDeMotif(M), [&](Cardinal N, const TypeAbsenceEleve& A) {
      ServiceRecense<IServiceAbsenceEleve>(S)->Modifier(N, A);
    });
    const auto& Lignes = *TableDeBase<TXiAbsenceFormatGEP>(BaseXi());
    DetacherDuMotif(Lignes, Lignes.GetListeAbsencesGEPDeMotif(M, T_Absence),
                    [&](Cardinal N, const TypeAbsenceFormatGEP& A) {
                      ServiceRecense<IServiceAbsenceFormatGEP>(S)->Modifier(N, A);
                    });
    const TCardinalDynArray Internat = TableDeBase<TXiAbsenceInternat>(BaseXi())->GetListeAbsencesInternatDeMotif(M);
    if (!Internat.empty())
      ServiceRecense<IServiceAbsenceInternat>(S)->ModifierMotifTableau(Internat, 0, OOT_AnnulerSiErreur);
  });
}

// A class's status is also its groups' and class parts'. A kind or a status beyond its
// enumeration is refused, nothing written.
void TServiceMotifAbsenceRessource::ModifierStatutMotifDeGenre(Cardinal ANumeroMotifAbsenceRessource,
                                                               TypeGenreRessource AGenre, TypeStatutMotif AStatutMotif) {
  if (!DansEnumeration(AGenre) || !DansEnumeration(AStatutMotif)) LeverModificationImpossible(FTable);
  ModifierArticleExistant(FTable, ANumeroMotifAbsenceRessource, [&](TypeMotifAbsenceRessource& M) {
    M.StatutMotif[AGenre] = AStatutMotif;
    if (AGenre == TypeGenreRessource::Classe) {
      M.StatutMotif[TypeGenreRessource::Groupe] = AStatutMotif;
      M.StatutMotif[TypeGenreRessource::PartieDivision] = AStatutMotif;
    }
  });
}

// An absence its service leaves still names the reason, whose deletion the table then refuses:
// the level is undone whole.
void TServiceMotifAbsenceRessource::Supprimer(Cardinal ANumeroMotifAbsenceRessource) {
  const Cardinal M = ANumeroMotifAbsenceRessource;
  SupprimerArticleAvecCascade(this, FTable, M, true, [&] {
    const auto& Absences = *TableDeBase<TXiAbsenceRessource>(BaseXi());
    const TCardinalDynArray L = Absences.GetListeAbsencesDeMotif(M);
    if (L.empty()) return;
    JournaliserAbsencesSupprimees(Absences, L, FTable->Lire(M));
    ServiceRecense<IServiceAbsenceRessource>(ListeProxies())->SupprimerTableau(L, OOT_ContinuerSiErreur);
  });
}

void TServiceMotifRetard::Modifier(Cardinal ANumeroMotifRetard, const TypeMotifRetard& AMotifRetard) {
  ModifierSurModeleGardantIdent(FTable, ANumeroMotifRetard, AMotifRetard);
}

// Each lateness written back whole with reason 0: its templates stay as they were.
void TServiceMotifRetard::Supprimer(Cardinal ANumeroMotifRetard) {
  const Cardinal M = ANumeroMotifRetard;
  SupprimerArticleAvecCascade(this, FTable, M, false, [&] {
    const auto& Retards = *TableDeBase<TXiRetard>(BaseXi());
    DetacherDuMotif(Retards, Retards.GetListeRetardsDeMotif(M), [&](Cardinal N, const TypeRetard& R) {
      ServiceRecense<IServiceRetard>(ListeProxies())->Modifier(N, R);
    });
  });
}

QV_SERVICE_LOCAL(TServiceMotifAbsenceEleve)
QV_SERVICE_LOCAL(TServiceMotifAbsenceRessource)
QV_SERVICE_LOCAL(TServiceMotifRetard)

}  // namespace qv
