// The boarding absences' service: a creation and a deletion each in one level with the absence's
// follow-ups; the re-alignment on the open days and holidays.
#include "school/services/life/ServiceAbsenceInternat.h"

#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/ElementsAbsence.h"
#include "school/services/life/SuivisDElements.h"
#include "school/tables/life/TableDor_AbsenceInternat.h"

namespace qv {

void TServiceAbsenceInternat::Creer(Cardinal ANumeroEleve, TDateTime ADateDebutAbsence, TDateTime ADateFinAbsence,
                                    Cardinal ANumeroMotif, Cardinal& ANumeroCree) {
  DansTransaction(this, [&] {
    ANumeroCree = CreerArticleVide(FTable, [&](TypeAbsenceInternat& A) {
      A.NumeroEleve = ANumeroEleve;
      A.DateDebut = ADateDebutAbsence;
      A.DateFin = ADateFinAbsence;
      A.NumeroMotif = ANumeroMotif;
    });
    if (ANumeroCree != 0) CreerSuiviDElement(ListeProxies(), BaseXi(), GAR_AbsenceInternat, ANumeroCree);
  });
}

void TServiceAbsenceInternat::Supprimer(Cardinal ANumeroAbsenceInternat) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroAbsenceInternat, false, [&] {
    SupprimerSuivisDElement(ListeProxies(), BaseXi(), GAR_AbsenceInternat, ANumeroAbsenceInternat);
  });
}

// Each absence in number order: a start on a closed day or holiday moves forward, an end on one
// moves back. An absence that lies only on closed days and holidays (one day or more) is deleted:
// moved, its start would pass its end.
void TServiceAbsenceInternat::ConvertirSuivantJoursOuvresEtFeries() {
  const auto Ferme = [&](TDateTime AJour) { return EstJourFermeOuFerie(BaseXi(), AJour); };
  for (const Cardinal N : FTable->ListeNumeros()) {
    if (!FTable->ArticleExiste(N)) continue;
    const TypeAbsenceInternat A = FTable->Lire(N);
    TDateTime Debut = A.DateDebut;
    while (Debut <= A.DateFin && Ferme(Debut)) Debut += 1;
    if (Debut > A.DateFin) {
      Supprimer(N);
      continue;
    }
    if (Debut != A.DateDebut) ModifierDateDebut(N, Debut);
    if (Debut == A.DateFin) continue;
    TDateTime Fin = A.DateFin;
    while (Fin >= A.DateDebut && Ferme(Fin)) Fin -= 1;
    if (Fin != A.DateFin) ModifierDateFin(N, Fin);
  }
}

QV_SERVICE_LOCAL(TServiceAbsenceInternat)

}  // namespace qv
