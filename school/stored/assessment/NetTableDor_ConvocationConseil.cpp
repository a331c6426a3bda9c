/*
 * Converts council summonses between stored and in-memory records. The person summoned is a
 * reference whose table depends on the genre, so each conversion settles the genre before
 * translating the person. The older timetabling layout numbers its genres differently and takes a
 * separate path for other staff.
 */
#include "school/stored/assessment/NetTableDor_ConvocationConseil.h"

#include "school/stored/core/ReferencesParGenreDor.h"

namespace qv {

TypeGenreConvocationConseil ConvertirGenreConvoqueKRT(Byte AGenre) {
  switch (AGenre) {
    case 2: return GCC_Eleve;
    case 3: return GCC_Responsable;
    // Every unlisted value, 0 included, falls here, so this conversion cannot fail.
    default: return GCC_AutrePersonnel;
  }
}

namespace {

// One helper serves both directions: ALire true turns a stored ident into a number, false a number
// into an ident.
Cardinal ConvoqueDeGenre(TNetXiDor& ATable, Byte AGenre, Cardinal AValeur, bool ALire, TRef<IErreur>& AErreur) {
  return ConvertirReferenceDeGenre<TypeGenreConvocationConseil>(ATable, AGenre, GCC_President, GCC_AutrePersonnel, AValeur,
                                                                ALire, String(), AErreur);
}

}  // namespace

void TNetConvocationConseil::ConvertirNetEnXi(const TypeNetConvocationConseil& N, TypeConvocationConseil& X,
                                              TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(*this, N, X, E);
  X.GenreConvoque = static_cast<TypeGenreConvocationConseil>(N.GenreConvoque);
  X.NumeroConvoque = ConvoqueDeGenre(*this, N.GenreConvoque, N.IdentConvoque, true, E);
}

void TNetConvocationConseil::ConvertirXiEnNet(const TypeConvocationConseil& X, TypeNetConvocationConseil& N,
                                              TRef<IErreur>& E, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, E);
  N.GenreConvoque = static_cast<Byte>(X.GenreConvoque);
  // Uses the genre byte just stored, so the ident and the genre written always agree.
  N.IdentConvoque = ConvoqueDeGenre(*this, N.GenreConvoque, X.NumeroConvoque, false, E);
}

void TNetConvocationConseilKRTAvantDorvan::ConvertirNetEnXi(const TypeNetConvocationConseilKRTAvantDorvan& N,
                                                            TypeConvocationConseil& X, TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(*this, N, X, E);
  X.GenreConvoque = ConvertirGenreConvoqueKRT(N.GenreConvoque);
  // Old genre 5, for example, becomes other staff, whose old ident goes through the participants'
  // converter instead of the usual reference lookup.
  if (X.GenreConvoque == GCC_AutrePersonnel) {
    X.NumeroConvoque = TraduireAutreParticipantConseilKRTAvantDorvan(*this, N.IdentConvoque);
  } else {
    // Passes the converted genre, not N.GenreConvoque: the old 2 means a student only in the old
    // numbering.
    X.NumeroConvoque = ConvoqueDeGenre(*this, X.GenreConvoque, N.IdentConvoque, true, E);
  }
}

QV_INSTANCIATEUR_NET_DOR(CONVOCATIONCONSEIL, &TInstanciateurConvocationConseil::Instancier)

}  // namespace qv
