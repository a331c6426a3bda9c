/*
 * Passes each write on a student's mark to the service found by GetServiceNoteDEleve, through
 * AppelGarde, whose answer goes back to the caller.
 */
#include "school/services/assessment/AppelsGardesNotesDEleve.h"

#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/core/AppelsServicesGardes.h"

namespace qv {

bool CreerNoteDEleve(Word ANote, Cardinal ANumeroEleve, Cardinal ANumeroDevoir, Cardinal& ANumeroCree, bool AMAJDevoir) {
  ANumeroCree = 0;
  // The service fills this local: a creation that hands out a number and then raises must not
  // leave a rolled-back mark's number in ANumeroCree.
  Cardinal Cree = 0;
  const bool Ok = AppelGarde(&GetServiceNoteDEleve, [&](IServiceNoteDEleve& S) {
    S.Creer(ANote, ANumeroEleve, ANumeroDevoir, AMAJDevoir, Cree);
  });
  if (Ok) ANumeroCree = Cree;
  return Ok;
}

bool ModifierValeurNoteDEleve(Cardinal ANumeroNoteDEleve, Word ANote, bool AMAJDevoir) {
  return AppelGarde(&GetServiceNoteDEleve,
                    [&](IServiceNoteDEleve& S) { S.ModifierValeur(ANumeroNoteDEleve, ANote, AMAJDevoir); });
}

bool SupprimerNoteDEleve(Cardinal ANumeroNoteDEleve, bool AAvecMAJDevoir) {
  return AppelGarde(&GetServiceNoteDEleve, [&](IServiceNoteDEleve& S) { S.Supprimer(ANumeroNoteDEleve, AAvecMAJDevoir); });
}

}  // namespace qv
