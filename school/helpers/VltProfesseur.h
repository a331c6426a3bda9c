// The teachers of the current school base as the other helpers and the rest of the server look
// them up: by name or ident, their display texts, whether they are principal teachers, and the
// extraction flag. Lookups answer 0, false or an empty text.
#pragma once

#include "core/base/Types.h"

namespace qv {

class TProfesseur {
 public:
  // The teacher of those names, trimmed, ignoring case and accents, in base A_IBase (the
  // current one when negative); 0 when none.
  static Cardinal GetNumero(Integer A_IBase, const String& ANom, const String& APrenom);
  static Cardinal GetNumero(const String& ANom, const String& APrenom) { return GetNumero(-1, ANom, APrenom); }
  static Cardinal GetNumeroParIdent(Cardinal AIdent);
  // The teacher's name with his civility and first name as asked (name formats 4, 1, 3, 0).
  static String StrProfesseur(Cardinal ANumero, bool AAvecCivilite, bool AAvecPrenom);
};

// The current teacher's flag written in a base transaction; true when the table accepted it.
bool ModifierEstExtraitProfesseurCourant(bool AValeur);
// The same on one teacher (cursor saved and restored); false for 0 or an unknown teacher.
bool ModifierEstExtraitProfesseur(Cardinal ANumero, bool AValeur);
// First or second principal teacher of some class.
bool EstProfesseurPrincipal(Cardinal ANumero);
// First or second principal teacher of a class of level 3e reached by the classes' walk.
bool EstProfesseurPrincipalDe3eme(Cardinal ANumero);
// The text cut at its first two spaces (see the rule in the source).
void DecouperNomComplet(const String& ATexte, bool APrenomDAbord, String& APartie1, String& APartie2, String& APartie3);

}  // namespace qv
