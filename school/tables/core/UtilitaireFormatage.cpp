/*
 * Formats telephone numbers for storage, display and masked input, and builds up sentences piece
 * by piece. The functions keep no state; the two text builders extend the string passed to them.
 */
#include "school/tables/parameters/UtilitaireFormatage.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "school/tables/lists/TableDor_Coordonnees.h"

namespace qv {

// Reduces a typed number to its bare form: "01.23-45 67/89" gives "0123456789". Characters outside
// the set, such as a leading +, stay.
String TUtilitaireTelephone::StrTelephoneToNumeroTelephone(StringView AStrTelephone) {
  String R(Trim(AStrTelephone));
  SupprimerCaracteres(R, u" ./-");
  return R;
}

String TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(StringView ANoTelephone) {
  const StringView LNumero = Trim(ANoTelephone);
  if (LNumero.empty() || ANoTelephone.size() > 10) return String(LNumero);
  String R;
  for (size_t I = 0; I < 10; I += 2) {
    if (I > 0) R += u' ';
    // "0123456789" gives "01 23 45 67 89". The test keeps substr from starting past the end of a
    // shorter number, whose separators are still added.
    if (I < LNumero.size()) R += LNumero.substr(I, 2);
  }
  return R;
}

String TUtilitaireTelephone::FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable,
                                                              bool AAvecIndicatif) {
  String R = FormateNumeroDeTelephoneAvecEspaces(ATelephonePortable.Numero);
  // Without a number nothing is shown, not even the dialling code.
  if (R.empty()) return R;
  const StringView LIndicatif = Trim(ATelephonePortable.Indicatif);
  if (AAvecIndicatif && !LIndicatif.empty()) R = u"(" + String(LIndicatif) + u") " + R;
  return R;
}

String TUtilitaireTelephone::FormateNumeroDeTelephonePourTMaskEdit(StringView ANoTelephone) {
  const StringView LNumero = Trim(ANoTelephone);
  // A blank number stays empty instead of becoming a field full of spaces.
  if (LNumero.empty()) return String();
  return CompleterAvecEspaces(LNumero, 12);
}

void AjouterTexte(String& ATexte, StringView AAjout, StringView ASeparateur) {
  if (ATexte.empty()) {
    ATexte = String(AAjout);
    // Only the opening piece is capitalised and it takes no separator: "absent" then "retard" with
    // ", " gives "Absent, retard".
    if (!ATexte.empty()) ATexte.replace(0, 1, MajusculesFr(ATexte.substr(0, 1)));
  } else {
    ATexte += ASeparateur;
    ATexte += AAjout;
  }
}

void AjouterNombreEtLibelle(String& ATexte, Integer ANombre, StringView ALibelleSingulier,
                            StringView ALibellePluriel, StringView ASeparateur) {
  String LPiece = IntToStr(ANombre) + u" ";
  // Zero takes the singular, as in French: "0 absence", "1 absence", "2 absences".
  LPiece += (ANombre == 0 || ANombre == 1) ? ALibelleSingulier : ALibellePluriel;
  if (!ATexte.empty()) ATexte += ASeparateur;
  ATexte += LPiece;
}

}  // namespace qv
