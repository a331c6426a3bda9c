/*
 * Converts council participants' unavailabilities, where a genre tells which table holds the
 * participant. The current layout goes through ParticipantDeGenre in both directions. The older
 * timetabling layout first maps its genre to the current one, then finds the number by ident or
 * through the translators of presidents and other participants.
 */
#include "school/stored/assessment/NetTableDor_IndisponibiliteParticipantConseil.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/stored/assessment/NetTableDor_ConvocationConseil.h"

namespace qv {

QV_RESOURCESTRING(SParticipantConseilInexistant, u"Participant conseil inexistant")

TypeParticipantConseil ConvertirParticipantConseilKRT(Byte AGenre) {
  // Five old genres become four: presidents (1) and other participants (4) are both staff, so the
  // original byte is still needed afterwards to choose the translator.
  switch (AGenre) {
    case 1:
    case 4: return PC_Personnel;
    case 2: return PC_Eleve;
    case 3: return PC_Responsable;
    default: return PC_Professeur;
  }
}

namespace {

// ALire gives the direction: true turns an ident into a number, false a number into an ident.
// Genres from PC_Professeur to PC_Personnel are accepted.
Cardinal ParticipantDeGenre(TNetXiDor& ATable, Byte AGenre, Cardinal AValeur, bool ALire, TRef<IErreur>& AErreur) {
  return ConvertirReferenceDeGenre<TypeParticipantConseil>(ATable, AGenre, PC_Professeur, PC_Personnel, AValeur, ALire,
                                                           SParticipantConseilInexistant, AErreur);
}

}  // namespace

void TNetIndisponibiliteParticipantConseil::ConvertirNetEnXi(const TypeNetIndisponibiliteParticipantConseil& N,
                                                             TypeIndisponibiliteParticipantConseil& X,
                                                             TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(*this, N, X, E);
  // The raw byte is passed, not the corrected genre, so that an out-of-range value is reported
  // instead of being searched among the teachers.
  X.NumeroParticipant = ParticipantDeGenre(*this, N.GenreParticipant, N.IdentParticipant, true, E);
  X.GenreParticipant = N.GenreParticipant <= PC_Personnel ? static_cast<TypeParticipantConseil>(N.GenreParticipant)
                                                          : PC_Professeur;
}

void TNetIndisponibiliteParticipantConseil::ConvertirXiEnNet(const TypeIndisponibiliteParticipantConseil& X,
                                                             TypeNetIndisponibiliteParticipantConseil& N,
                                                             TRef<IErreur>& E, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, E);
  N.GenreParticipant = static_cast<Byte>(X.GenreParticipant);
  // Uses the genre byte just written, so the ident and the genre in the record always agree.
  N.IdentParticipant = ParticipantDeGenre(*this, N.GenreParticipant, X.NumeroParticipant, false, E);
}

void TNetIndisponibiliteParticipantConseilKRTAvantDorvan::ConvertirNetEnXi(
    const TypeNetIndisponibiliteParticipantConseilKRTAvantDorvan& N, TypeIndisponibiliteParticipantConseil& X,
    TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(*this, N, X, E);
  X.GenreParticipant = ConvertirParticipantConseilKRT(N.GenreParticipant);
  // Switches on the old genre because the new one no longer separates 1 from 4.
  switch (N.GenreParticipant) {
    case 0:
    case 2:
    // The converted genre selects the table: old byte 3 is looked up as PC_Responsable, whatever
    // value that has in the current numbering.
    case 3: X.NumeroParticipant = ParticipantDeGenre(*this, X.GenreParticipant, N.IdentParticipant, true, E); break;
    case 1: X.NumeroParticipant = TraduirePresidentConseilKRTAvantDorvan(*this, N.IdentParticipant); break;
    case 4: X.NumeroParticipant = TraduireAutreParticipantConseilKRTAvantDorvan(*this, N.IdentParticipant); break;
    default: X.NumeroParticipant = 0; break;
  }
  // The two translators receive no error object, so their failure shows only as number 0 and is
  // reported here.
  if (X.NumeroParticipant == 0) AjouterErreurDeserialisation(E, Texte(SParticipantConseilInexistant));
}

QV_INSTANCIATEUR_NET_DOR(INDISPONIBILITEPARTICIPANTCONSEIL, &TInstanciateurIndisponibiliteParticipantConseil::Instancier)

}  // namespace qv
