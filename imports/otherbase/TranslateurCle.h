// The key translator of the imports from another base: per table-class name (a table class
// stands for its name), the article numbers of the other base (source keys) and those of the
// same things in this base (destination keys). Unlike TTranslateurReference, a later pair
// replaces the first, and a destination 0 removes the pair, so that 0 never stands as a
// destination. Its TraduireReference is the callback of TXiClientServeur_::TraduireReferences.
#pragma once

#include <map>

#include "core/base/Classe.h"
#include "core/base/Types.h"
#include "imports/otherbase/TranslateurReference.h"

namespace qv {

class TXiClientServeur_;

// A table's pairs are made at its first pair.
class TTranslateurCle {
 public:
  // Sets ACleSrc to ACleDest, replacing an earlier value; ACleDest 0 removes the pair.
  void AjouterCorrespondance(const String& ANomTable, Cardinal ACleSrc, Cardinal ACleDest);
  void AjouterCorrespondance(const TClasse& ATable, Cardinal ACleSrc, Cardinal ACleDest) {
    AjouterCorrespondance(ATable.NomClasse(), ACleSrc, ACleDest);
  }
  // Removes the pair when the table has pairs; nothing otherwise.
  void SupprimerCorrespondance(const String& ANomTable, Cardinal ACleSrc);
  // True and the destination when the pair exists; False, ACleDest untouched, otherwise.
  Boolean Traduire(const String& ANomTable, Cardinal ACleSrc, Cardinal& ACleDest) const;
  Boolean Traduire(const TClasse& ATable, Cardinal ACleSrc, Cardinal& ACleDest) const {
    return Traduire(ATable.NomClasse(), ACleSrc, ACleDest);
  }
  // ACle replaced by its destination when the pair exists (True); unchanged otherwise (False).
  Boolean TraduireCle(const String& ANomTable, Cardinal& ACle) const { return Traduire(ANomTable, ACle, ACle); }
  Boolean TraduireCle(const TClasse& ATable, Cardinal& ACle) const { return Traduire(ATable, ACle, ACle); }
  // The destination of a number of the table ATable designates (by its class name); 0 when
  // unknown or without table.
  Cardinal TraduireReference(const TXiClientServeur_* ATable, Cardinal ACleSrc) const;

 private:
  std::map<String, TCorrespondancesTable> FTables;
};

}  // namespace qv
