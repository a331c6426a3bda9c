/*
 * Journals a warning for an article whose chain loops, and remembers the articles already reported
 * so that repeated walks stay quiet.
 */
#include "school/tables/timetable/SignalementCycles.h"

#include "core/base/ResourceString.h"
#include "core/config/JournalEvenements.h"

namespace qv {

QV_RESOURCESTRING(SCycleDansTable, u"La table %s contient un cycle à partir de l'article %d : le parcours s'arrête au cycle")

void TSignaleurCycles::Signaler(StringView ATable, Cardinal ANumero) const {
  // The insertion is both test and record. The set holds article numbers without their table, so
  // each table needs its own instance.
  if (!FSignales.insert(ANumero).second) return;
  AjouterEvenementSiPublie(String(CATEGORIE_BASE), Texte(SPrioriteAvertissement),
                           Texte(SCycleDansTable, {String(ATable), static_cast<Integer>(ANumero)}), {}, 1);
}

}  // namespace qv
