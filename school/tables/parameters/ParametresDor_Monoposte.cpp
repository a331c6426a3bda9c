/*
 * Keeps the passwords, access records and feature records of the two modes. A password change goes
 * out as a command through ModifierGroupe, and a replayed command decodes its digits and calls the
 * same SetMotDePasseMode. Access and feature records go through StockerSiDifferent instead and
 * issue no command. Passwords are numbered by modes 1 and 2 and records by modes 0 and 1, so the
 * two families index their arrays differently.
 */
#include "school/tables/parameters/ParametresDor_Monoposte.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

#include "core/base/Exception.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresMonoposte, TParametresBase)

namespace {
// Flags 1 to N of an array set from its first element: the first APremiers true, the others false.
template <size_t N>
std::array<Boolean, N> Drapeaux(size_t APremiers) {
  // The empty braces set the whole array to false, so the loop has just the leading flags to
  // raise. Drapeaux<9>(7) gives elements 0 to 6 true and 7 and 8 false; a count above N stops at
  // N.
  std::array<Boolean, N> R{};
  for (size_t I = 0; I < N && I < APremiers; ++I) R[I] = true;
  return R;
}

TypeMotDePasseCrypte MotDePasseVide() {
  TypeMotDePasseCrypte R;
  R.SetValeurMajuscules(u"");
  return R;
}

// The defaults of the two modes and of the default access.
const TypeAccesMonoposte cAccesMode0{Drapeaux<9>(7), 0, 1, {true, false}};
// Empty braces leave all eleven flags false, so this mode differs from mode 0 by its flags and
// shares its two Cardinals, 0 and 1.
const TypeAccesMonoposte cAccesMode1{{}, 0, 1, {}};
const TypeAccesMonoposte cAccesParDefaut{Drapeaux<9>(8), 0, 1, {true, true}};
const TypeFonctionnalitesMonoposte cFonctionnalitesMode0{Drapeaux<9>(9), 0, 1, {true, true, true, false, true}};
const TypeFonctionnalitesMonoposte cFonctionnalitesMode1{{}, 0, 1, {}};
}  // namespace

// Assigns the fields directly, without the setters, so setting up a new object issues no command.
void TParametresMonoposte::InitialiserValeursPropres() {
  FAccesParDefaut = cAccesParDefaut;
  FMotDePasseMode = {MotDePasseVide(), MotDePasseVide()};
  FAccesMode = {cAccesMode0, cAccesMode1};
  FFonctionnalitesMode = {cFonctionnalitesMode0, cFonctionnalitesMode1};
}

// Unlike InitialiserValeursPropres, this goes through the setter, so a record that already equals
// its default is left alone.
void TParametresMonoposte::InitialiserFonctionnalitesMode() {
  SetFonctionnalitesMode(0, cFonctionnalitesMode0);
  SetFonctionnalitesMode(1, cFonctionnalitesMode1);
}

bool TParametresMonoposte::EstOperationConfidentielle(Integer AOperation) const {
  // A new operation that carries a password must be added to this test, or it counts as an
  // ordinary one.
  return AOperation == cOperationMotDePasseMode1 || AOperation == cOperationMotDePasseMode2;
}

const TypeMotDePasseCrypte& TParametresMonoposte::GetMotDePasseMode(Integer AMode) const {
  // Must come before the subtraction below: mode 0 would otherwise index element -1 of a
  // two-element array.
  if (AMode != 1 && AMode != 2) LeverErreurEtendue();
  return FMotDePasseMode[AMode - 1];
}

void TParametresMonoposte::SetMotDePasseMode(const TypeMotDePasseCrypte& AMotDePasse, Integer AMode) {
  if (AMode != 1 && AMode != 2) return;
  TypeMotDePasseCrypte& Stocke = FMotDePasseMode[AMode - 1];
  // Setting the password already held ends here, before any command is built.
  if (Stocke == AMotDePasse) return;
  // The digits go under the empty name, the one MotDePasseRejoue reads back; the two must stay in
  // step.
  const TParametresModification L{CreerParametreString(AMotDePasse.EnHexa(), String())};
  ModifierGroupe(AMode == 1 ? cOperationMotDePasseMode1 : cOperationMotDePasseMode2, L, 1, 1,
                 [&] { Stocke = AMotDePasse; });
}

namespace {
// The password an "MP" command of this object carries: its unnamed hexadecimal digits, exactly
// 56 of them (else EConvertError, nothing changed).
TypeMotDePasseCrypte MotDePasseRejoue(const TDictionnaireParametres& AParametres) {
  TypeMotDePasseCrypte R;
  R.DepuisHexa(AParametres.GetChaine(String()));
  return R;
}
}  // namespace

// The digits are decoded before the setter is entered, so a decoding error leaves the stored
// password as it was. The cast is unchecked: AObjet must really be a TParametresMonoposte.
void TParametresMonoposte::RejouerMotDePasseMode1(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  static_cast<TParametresMonoposte&>(AObjet).SetMotDePasseMode(MotDePasseRejoue(AParametres), 1);
}
void TParametresMonoposte::RejouerMotDePasseMode2(TParametresBase& AObjet, const TDictionnaireParametres& AParametres) {
  static_cast<TParametresMonoposte&>(AObjet).SetMotDePasseMode(MotDePasseRejoue(AParametres), 2);
}

const TypeAccesMonoposte& TParametresMonoposte::GetAccesMode(Integer AMode) const {
  // Here the mode is itself the index, with no shift by one as for the passwords.
  if (AMode != 0 && AMode != 1) LeverErreurEtendue();
  return FAccesMode[AMode];
}
void TParametresMonoposte::SetAccesMode(Integer AMode, const TypeAccesMonoposte& AAcces) {
  if (AMode == 0 || AMode == 1) StockerSiDifferent(FAccesMode[AMode], AAcces);
}

const TypeFonctionnalitesMonoposte& TParametresMonoposte::GetFonctionnalitesMode(Integer AMode) const {
  if (AMode != 0 && AMode != 1) LeverErreurEtendue();
  return FFonctionnalitesMode[AMode];
}
void TParametresMonoposte::SetFonctionnalitesMode(Integer AMode, const TypeFonctionnalitesMonoposte& AFonctionnalites) {
  if (AMode == 0 || AMode == 1) StockerSiDifferent(FFonctionnalitesMode[AMode], AFonctionnalites);
}

QV_FABRIQUE_PARAMETRES_VLT(TParametresMonoposte)

}  // namespace qv
