/*
 * Turns typed start and end texts into times of day and creates the absence sequence that keeps
 * both forms. Creer checks the kind, reads both texts through EssayerHeureSequence, then fills one
 * new record; an unreadable text costs the sequence its times, not its creation. Deleting every
 * sequence goes through the array deletion.
 */
#include "school/services/life/ServiceSequenceAbsence.h"

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/life/TableDor_SequenceAbsence.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "tables/BaseXi.h"

namespace qv {

bool EssayerHeureSequence(const String& ATexte, TDateTime& AHeure) {
  AHeure = 0;
  String T = ATexte;
  TParametresLibelle::NormaliserTexteHeure(T);
  // Guards the write to T[2] just below.
  if (T.size() < 3) return false;
  // "8h30", normalised to "08h30", becomes "08:30" here and "08:30:00" after the append.
  T[2] = u':';
  T += u":00";
  const StringView V(T);
  const size_t P1 = V.find(u':');
  const size_t P2 = V.find(u':', P1 + 1);
  // Exactly two separators may stand: a colon typed anywhere but third makes one too many.
  if (P2 == StringView::npos || V.find(u':', P2 + 1) != StringView::npos) return false;
  Int64 H = 0, M = 0, S = 0;
  if (!EssayerEntierDecimal(V.substr(0, P1), H, 0, 23) || !EssayerEntierDecimal(V.substr(P1 + 1, P2 - P1 - 1), M, 0, 59) ||
      !EssayerEntierDecimal(V.substr(P2 + 1), S, 0, 59))
    return false;
  AHeure = EncodeTime(static_cast<Word>(H), static_cast<Word>(M), static_cast<Word>(S), 0);
  return true;
}

// The texts and the kind kept as given; both times 0 when either text is no time (not reported).
void TServiceSequenceAbsence::Creer(const String& ACodeSeq, const String& AChaineHeureD, const String& AChaineHeureF,
                                    TypeGenreSequence AGenre, Cardinal& ANumeroCree) {
  if (static_cast<Byte>(AGenre) > static_cast<Byte>(SeqNuit)) throw Exception(u"Genre de séquence invalide");
  TDateTime Debut = 0, Fin = 0;
  // Debut may already hold a time when the second text fails, so both are reset: "08h30" with
  // "abc" stores 0 and 0.
  if (!EssayerHeureSequence(AChaineHeureD, Debut) || !EssayerHeureSequence(AChaineHeureF, Fin)) Debut = Fin = 0;
  ANumeroCree = CreerArticleVide(FTable, [&](TypeSequenceAbsence& S) {
    S.CodeSequence = ACodeSeq;
    S.ChaineHeureDebut = AChaineHeureD;
    S.ChaineHeureFin = AChaineHeureF;
    S.HeureDebutSequence = Debut;
    S.HeureFinSequence = Fin;
    S.GenreSequence = AGenre;
  });
}

TRef<IResultat> TServiceSequenceAbsence::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

QV_SERVICE_LOCAL(TServiceSequenceAbsence)

}  // namespace qv
