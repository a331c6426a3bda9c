/*
 * Stores a base archive posted to the console: the name is checked, then the content, and only
 * then is a file written, in a new dated folder. Verifier leaves the admission of the caller to
 * the console's SOAP administration handler, and ComposerReponse does the rest. A refusal at any
 * step of its try block is an exception, turned at its end into a "0|" body and a journal entry.
 * The content check is one function shared by the whole process, which the program may replace.
 */
#include "admin/TraitementRequeteUploadBase.h"

#include "admin/ExtracteurArchive.h"
#include "admin/PortsAdministration.h"
#include "app/AdminJournalEvenement.h"
#include "app/GestionnaireFichier.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "core/systeme/QVDirectory.h"
#include "core/serial/Resultat.h"
#include "core/systeme/I_GestionnaireRepertoire.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "core/base/Unicode.h"
#include "http/FiltreFailleXSS.h"
#include "http/ReponseHttp.h"
#include "http/ServeurHttp.h"

namespace qv {

QV_RESOURCESTRING(STelechargementBase, u"Téléchargement de la base %s sur la console d'hébergement")
QV_RESOURCESTRING(SEchecTelechargementBase, u"Échec lors du téléchargement de la base %s sur la console d'hébergement (%s)")
QV_RESOURCESTRING(SNomFichierTelechargeInvalide, u"Le nom %s n'est pas un nom de fichier")
QV_RESOURCESTRING(SRepertoireTelechargementAbsent, u"Aucun répertoire de téléchargement n'est déclaré")
QV_RESOURCESTRING(SEcritureTelechargementImpossible, u"Écriture du fichier %s impossible (%d)")
QV_RESOURCESTRING(SExtensionTelechargementInvalide, u"Le fichier %s n'est pas une archive d'hébergement : il doit avoir l'extension *.HVLT")

namespace {

// A static inside the function is built at the first call, so the setter may run during the start
// of the program, whatever the order of initialisation of the files.
TVerificationArchiveHebergement& Verification() {
  static TVerificationArchiveHebergement V;
  return V;
}

void VerifierArchive(TStream* AArchive) {
  if (Verification()) {
    Verification()(AArchive);
    return;
  }
  // No check was installed: the extractor's own one serves. Either way a refusal can only come as
  // an exception, since nothing is returned.
  TExtracteurArchiveHebergement(false, 0, {}, {}).Extraire(AArchive, true);
}

// A name the upload may be stored under: one file name, without control characters nor any of
// the characters a file name of the console's bases never holds, ending with ".hvlt" (any case).
void VerifierNomTelecharge(const String& ANom) {
  bool Simple = EstNomFichierSimple(ANom);
  // Adds to the simple-name test the characters that it may let through: "a:b.hvlt" has the right
  // extension but stops at its colon.
  for (char16_t C : ANom)
    if (C < 0x20 || C == 0x7F || String(u"<>:\"|?*").find(C) != String::npos) Simple = false;
  if (!Simple) throw Exception(Texte(SNomFichierTelechargeInvalide, {ANom}));
  // Only the last extension counts: "College.HVLT" passes, "College.hvlt.zip" does not.
  if (MinusculesAscii(ExtractFileExt(ANom)) != u".hvlt") throw Exception(Texte(SExtensionTelechargementInvalide, {ANom}));
}

}  // namespace

// The function is replaced without a lock, so it is to be set before requests are served.
void DefinirVerificationArchiveHebergement(TVerificationArchiveHebergement AVerification) {
  Verification() = std::move(AVerification);
}

Boolean TTraitementRequeteUploadBase::Verifier(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) {
  return FConsole.TraitementSoapAdmin().Verifier(AConnexion, AFlag, AReponse);
}

void TTraitementRequeteUploadBase::ComposerReponse(TQvConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) {
  // Set before anything else, so that the early return below leaves the same flag as a full
  // answer.
  AFlag = hgWillSendMySelf;
  String Nom;
  AConnexion.GetParametre(u"NomFichier", false, Nom);
  String NomPartie;
  const std::unique_ptr<TFluxSerialisable> Contenu = AConnexion.FluxFichierPoste(u"fichier", NomPartie);
  const TRef<IGestionnaireRepertoire> Repertoires = ExtensionPubliee<IGestionnaireRepertoire>();
  if (!Repertoires) return;
  // Only the part's own name loses its folder; a "NomFichier" given by the caller goes to the
  // check as it came.
  if (Nom.empty()) Nom = ExtractFileName(NomPartie);
  const TRef<IAdminJournalEvenement> Journal = ExtensionPubliee<IAdminJournalEvenement>();
  try {
    VerifierNomTelecharge(Nom);
    // The check reads from the current position. The bytes written later are taken whole from
    // Octets(), wherever the check left the stream.
    Contenu->SetPosition(0);
    VerifierArchive(Contenu.get());
    String Code = Repertoires->GetCodeCategorie(u"CATTELECHARGEMENT");
    if (Code.empty()) Code = u"|TELECHARGEMENT|";
    // The code carries a bar at each end, which GetChemin does not take: of the 16 characters of
    // "|TELECHARGEMENT|", the 14 in the middle are kept.
    const String Racine = Repertoires->GetChemin(Code.substr(1, Code.size() - 2));
    if (Racine.empty() || !TDirectory::Exists(Racine)) throw Exception(Texte(SRepertoireTelechargementAbsent));
    const String Dossier = CreerDossierHorodate(Racine);
    const String Fichier = IncludeTrailingPathDelimiter(Dossier) + Nom;
    const TBytes& Octets = Contenu->Octets();
    if (const int Erreur = EcrireFichierAtomique(Fichier, Octets.data(), Octets.size(), 0600)) {
      // The dated folder was made for this file alone, so it goes when the write fails.
      TDirectory::Delete(Dossier, false);
      throw Exception(Texte(SEcritureTelechargementImpossible, {Fichier, Erreur}));
    }
    MarquerDateCreationFichier(Fichier, Now());
    if (Journal) Journal->AjouterEvenement(u"HIST", 0, Texte(STelechargementBase, {Journal->MarquerTexte(Fichier)}));
    // Only the last part of the folder's path is given back, behind the category code with its
    // bars; the server's full path goes to the journal alone.
    AReponse.Corps = u"1|" + TFiltreFailleXSS::HTMLEncode(Code + u"\\" + ExtractFileName(Dossier) + u"\\" + Nom);
  } catch (const EResultat& E) {
    if (Journal) Journal->AjouterEvenement(u"HIST", 2, Texte(SEchecTelechargementBase, {Nom, E.Message()}));
    AReponse.Corps = u"0|" + TFiltreFailleXSS::HTMLEncode(E.Message());
  } catch (const Exception& E) {
    // Here the browser gets the whole journal line, with the file name, where an EResultat gives
    // it the bare message.
    const String Ligne = Texte(SEchecTelechargementBase, {Nom, E.Message()});
    if (Journal) Journal->AjouterEvenement(u"HIST", 2, Ligne);
    AReponse.Corps = u"0|" + TFiltreFailleXSS::HTMLEncode(Ligne);
  }
}

}  // namespace qv
