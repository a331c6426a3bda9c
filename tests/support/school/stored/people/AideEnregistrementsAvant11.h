// Records of this product's per-table files below 11, laid out byte by byte from their layouts'
// byte tables (texts in Windows-1252 counted strings, older ciphered logins and passwords): the
// guardian groups (1024 bytes, two slots of 508), students (704), staff (72) and their details
// (356), teachers (92), their details (804) and rights profiles (212), groups (24), group
// memberships (32) and chained texts (264).
//
//   TOctetsBloc O;
//   GroupeResponsablesAvant11(O, 1, {u"Dupont", u"Marie"}, {});
#pragma once

#include <stdexcept>
#include <string>

#include "tests/support/school/stored/core/AideTablesStockees.h"
#include "tests/support/school/stored/people/AideParametresFixesDor.h"
#include "tests/support/store/OctetsBloc.h"
#include "core/systeme/ChiffrementChaine.h"

namespace qv {
namespace test {

// An older ciphered login or password: a seed then the characters, over ATaille bytes.
inline TOctetsBloc& Ancien(TOctetsBloc& AOctets, const std::string& ATexte, Integer ATaille) {
  TBytes Octets(static_cast<size_t>(ATaille));
  Chiffrer(ATexte.data(), static_cast<Integer>(ATexte.size()), Octets.data(), true, ATaille);
  return AOctets.Brut(Octets);
}
inline TOctetsBloc& Zeros(TOctetsBloc& AOctets, size_t ANombre) { return AOctets.Brut(TBytes(ANombre, 0)); }

// The bytes written since ADebut must be ATaille: a record laid out wrong is a fault of the caller.
inline void VerifierTailleEnregistrement(const TOctetsBloc& AOctets, size_t ADebut, size_t ATaille) {
  if (AOctets.Octets().size() - ADebut != ATaille) throw std::logic_error("a record of the wrong size");
}

// One guardian slot of 508 bytes: names, first address line and town, the three recipient flags,
// the logins (an empty slot: every text empty).
struct TSlot {
  String Nom, Prenoms, Adresse1, Ville;
  std::string Login;
  Cardinal Sconet = 0;
  bool Bulletin = false, Courrier = false, EmailProf = false;
};
inline void Slot(TOctetsBloc& O, const TSlot& S) {
  const size_t Debut = O.Octets().size();
  ChaineCourteAnsi<25>(O, S.Nom);
  ChaineCourteAnsi<25>(O, S.Prenoms);
  ChaineCourteAnsi<32>(O, S.Adresse1);
  for (int I = 0; I < 3; ++I) ChaineCourteAnsi<32>(O, u"");
  ChaineCourteAnsi<10>(O, u"69000");
  ChaineCourteAnsi<32>(O, S.Ville);
  O.C(0);                          // country
  ChaineCourteAnsi<63>(O, u"");   // e-mail
  O.C(0).C(0);                     // situation, civility
  O.B(false).B(S.Bulletin).B(S.Courrier);
  Ancien(O, "secret", 16);
  for (int I = 0; I < 4; ++I) ChaineCourteAnsi<20>(O, u"");
  O.B(false).B(true).B(S.EmailProf).B(false);
  Ancien(O, S.Login, 36);
  Ancien(O, "", 36);
  Zeros(O, 1).C(0).C(S.Sconet).B(false);  // padding, profession, national identifier, private address
  Zeros(O, 3).C(2).C(1).C(1);
  VerifierTailleEnregistrement(O, Debut, 508);
}
// A guardian group: its ident, its national number 0 and its two slots.
inline void GroupeResponsablesAvant11(TOctetsBloc& O, Cardinal AIdent, const TSlot& A1, const TSlot& A2) {
  O.C(AIdent).C(0);
  Slot(O, A1);
  Slot(O, A2);
}

// A student (aligned): ident, surname and first name, born on day 38000, every other text empty
// and number 0 but its old family AFamille.
inline void EleveAvant11(TOctetsBloc& O, Cardinal AIdent, const String& ANom, const String& APrenom, Cardinal AFamille) {
  const size_t Debut = O.Octets().size();
  ChaineCourteAnsi<25>(ChaineCourteAnsi<25>(O.C(AIdent), ANom), APrenom);
  ChaineCourteAnsi<25>(ChaineCourteAnsi<25>(O, u""), u"");
  ChaineCourteAnsi<19>(O, u"");
  O.D(38000).C(0).C(0).Octet(1);
  Zeros(O, 7);                                                  // birth (24), gap
  for (int I = 0; I < 4; ++I) ChaineCourteAnsi<32>(O, u"");
  ChaineCourteAnsi<32>(ChaineCourteAnsi<10>(O, u""), u"").C(0);  // postcode, town, country
  ChaineCourteAnsi<20>(ChaineCourteAnsi<20>(ChaineCourteAnsi<60>(O, u""), u""), u"");
  Zeros(O.Octet(0).Octet(0), 3);                                // SMS, art history, gap to 440
  for (int Annee = 0; Annee < 2; ++Annee) Zeros(O, 40);         // the two years
  O.D(0).D(0).C(0).C(0).C(AFamille).C(0).C(0);                  // dates, class, establishment, family, kinships
  Zeros(O.Octet(0).Octet(0), 2);                                // parents' information, gap
  Zeros(O.C(0).Octet(0).Octet(0), 2).C(0);                      // GEP number, roll call, history, exam
  ChaineCourteAnsi<8>(O.Octet(0).Octet(0), u"");                // regional language, ASSR, national code
  Zeros(O.Octet(0), 36 + 16 + 1 + 36);                          // B2I, logins and password
  Zeros(O, 7).Octet(0);                                         // weekly regimes, first-aid certificate
  Zeros(O, 3).C(0).C(0).C(0).Octet(0);                          // gap, medical file, origin, exit reason, transport
  Zeros(O, 3).C(0);                                             // gap, national identifier
  VerifierTailleEnregistrement(O, Debut, 704);
}

// A staff member: ident, civility 0, names, function and details idents, no user.
inline void AgentAvant11(TOctetsBloc& O, Cardinal AIdent, const String& ANom, const String& APrenom, Cardinal AFonction,
                         Cardinal ADetails) {
  const size_t Debut = O.Octets().size();
  ChaineCourteAnsi<16>(ChaineCourteAnsi<30>(O.C(AIdent).C(0), ANom), APrenom).C(AFonction).C(ADetails).C(0).B(false);
  Zeros(O, 3);
  VerifierTailleEnregistrement(O, Debut, 72);
}
// A staff member's details: the first address line and e-mail (allowed when given), in Lyon,
// an empty login and a password.
inline void InfosAgentAvant11(TOctetsBloc& O, Cardinal AIdent, const String& AAdresse, const String& AEmail) {
  const size_t Debut = O.Octets().size();
  ChaineCourteAnsi<32>(O.C(AIdent), AAdresse);
  for (int I = 0; I < 3; ++I) ChaineCourteAnsi<32>(O, u"");
  ChaineCourteAnsi<32>(ChaineCourteAnsi<10>(O, u"69000"), u"Lyon").C(0);
  for (int I = 0; I < 3; ++I) ChaineCourteAnsi<20>(O, u"");
  ChaineCourteAnsi<50>(O.B(false), AEmail).B(!AEmail.empty()).Octet(0);
  Ancien(O, "", 36);
  Ancien(O, "motdepasse", 16);
  Zeros(O.B(false), 2);
  VerifierTailleEnregistrement(O, Debut, 356);
}

// A teacher (aligned): ident, rights profile, names, the teacher-edition password, the ident of
// its details, no civility, discipline nor generation.
inline void ProfesseurAvant11(TOctetsBloc& O, Cardinal AIdent, Cardinal AAutorisation, const String& ANom,
                              const String& APrenom, Cardinal AInfos) {
  const size_t Debut = O.Octets().size();
  ChaineCourteAnsi<16>(ChaineCourteAnsi<30>(O.C(AIdent).C(AAutorisation), ANom), APrenom).C(0).C(0);
  Ancien(O, "edition", 16).B(false).B(false);
  Zeros(O, 2).C(AInfos).C(0);
  VerifierTailleEnregistrement(O, Debut, 92);
}
// A teacher's details: its own login and password, hidden or not, no address, NUMEN, the
// workspace login, the first e-mail with its senders' byte, the teacher's code.
struct TInfosProfesseurAvant11 {
  Cardinal Ident;
  std::string Login, MotDePasse;
  bool Masquer = false;
  String NUMEN;
  std::string LoginENT;
  String Email;
  Byte Expediteurs = 0;
  String Code;
};
inline void InfosProfesseurAvant11(TOctetsBloc& O, const TInfosProfesseurAvant11& I) {
  const size_t Debut = O.Octets().size();
  Ancien(O.C(I.Ident).C(0), I.Login, 36);
  Ancien(O, I.MotDePasse, 16).B(I.Masquer);
  for (int N = 0; N < 4; ++N) ChaineCourteAnsi<32>(O, u"");
  ChaineCourteAnsi<31>(ChaineCourteAnsi<10>(O, u""), u"").C(0);
  for (int N = 0; N < 3; ++N) ChaineCourteAnsi<20>(O, u"");
  ChaineCourteAnsi<255>(ChaineCourteAnsi<16>(O.B(false), I.NUMEN), u"");
  Ancien(O, I.LoginENT, 36);
  ChaineCourteAnsi<50>(O, I.Email).Octet(I.Expediteurs);
  for (int N = 0; N < 2; ++N) ChaineCourteAnsi<50>(O, u"").Octet(0);
  ChaineCourteAnsi<33>(O.B(false), I.Code);
  VerifierTailleEnregistrement(O, Debut, 804);
}
// A teachers' rights profile (from 10.0.1): ident, label, every right off.
inline void AutorisationProfesseurAvant11(TOctetsBloc& O, Cardinal AIdent, const String& ALibelle) {
  Zeros(ChaineCourteAnsi<30>(O.C(AIdent), ALibelle), 15 + 2 + 80 + 80);
}

// A group (aligned): ident, name, notation kind 0, two bytes of padding.
inline void GroupeAvant11(TOctetsBloc& O, Cardinal AIdent, const String& ANom) {
  Zeros(ChaineCourteAnsi<16>(O.C(AIdent), ANom).Octet(0), 2);
}
// A student's membership of a group over those dates.
inline void RelationGroupeEleveAvant11(TOctetsBloc& O, Cardinal AIdent, Cardinal AGroupe, Cardinal AEleve, TDateTime ADebut,
                                       TDateTime AFin) {
  Zeros(O.C(AIdent).C(AGroupe).C(AEleve), 4).D(ADebut).D(AFin);
}

// A piece of a long text: its ident, up to 255 Windows-1252 characters in a 256-byte counted
// string, the ident of the piece that follows (0 at the end).
inline void TexteAvant11(TOctetsBloc& O, Cardinal AIdent, const std::string& AMorceau, Cardinal ASuivant) {
  TBytes Zone(256, 0);
  PlacerTexte(Zone, 0, 255, AMorceau);
  O.C(AIdent).Brut(Zone).C(ASuivant);
}

}  // namespace test
}  // namespace qv
