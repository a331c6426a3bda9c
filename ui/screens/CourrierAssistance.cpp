/*
 * Turns the fields of a mail object into a subject and an HTML body and sends them to one checked
 * address, with the zipped base when there is one. Init resets the fields, the caller fills them,
 * CompresserBase writes the zip into the object's temporary folder, and EnvoyerMailAssistance
 * attaches it if FNomFichierZip is set. That folder is deleted with the object, so the mail has to
 * be sent before then. The server's subclass fills the same fields from the published base and the
 * support settings, which a function installed in GSourceAssistanceSav can supply instead of the
 * registry.
 */
#include "ui/screens/CourrierAssistance.h"

#include <algorithm>

#include "admin/ArchiveBaseAssistance.h"
#include "core/base/Chaines.h"
#include "core/base/Flux.h"
#include "core/base/Format.h"
#include "core/serial/Erreur.h"
#include "core/systeme/FichierRegistre.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "messaging/CourrierHtml.h"
#include "messaging/EnvoiCourriersHtml.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/people/Requetes_EtablissementBase.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"

namespace qv {

namespace {

// The published base; none when no base is published.
TNetBase* BasePublieeAssistance() {
  // An exception from the lookup becomes a null pointer, so the callers have a single case to
  // test.
  try {
    return GetListeBases().GetNetBasePubliee();
  } catch (const Exception&) {
    return nullptr;
  }
}

constexpr const char16_t* CCleAssistanceSav = u"\\Software\\Quorvale\\Parametres Assistance";
const String CFinLigneAssistance = u"\r\n";
// Replaces the registry for reading only: EnregistrerParametresAssistance writes to the registry
// even when a source is installed.
TSourceParametresAssistance GSourceAssistanceSav;

// One pass over the source, so the "&" of an inserted entity is not escaped again: "a<b" gives
// "a&lt;b". Quotes stay as they are, which suits text between tags but not attribute values.
String EchapperAssistance(StringView ATexte) {
  String R;
  for (char16_t C : ATexte) {
    if (C == u'&')
      R += u"&amp;";
    else if (C == u'<')
      R += u"&lt;";
    else if (C == u'>')
      R += u"&gt;";
    else
      R += C;
  }
  return R;
}

// The value is escaped here but the label is not, so a label has to be valid HTML already.
String RangeeAssistance(const String& ALibelle, const String& AValeur) {
  return u"   <TR>" + CFinLigneAssistance + u"      <TD>" + ALibelle + u"</TD>" + CFinLigneAssistance + u"      <TD><B>" + EchapperAssistance(AValeur) +
         u"</B></TD>" + CFinLigneAssistance + u"   </TR>" + CFinLigneAssistance;
}

String RemplacerAssistance(StringView ATexte, StringView ADe, StringView AVers) {
  String R;
  size_t I = 0;
  for (size_t P; (P = ATexte.find(ADe, I)) != StringView::npos; I = P + ADe.size()) {
    R += ATexte.substr(I, P - I);
    R += AVers;
  }
  R += ATexte.substr(I);
  return R;
}

String TexteVersionAssistance(const TypeVersion& A) { return VersionEnChaine(TronquerVersion(A, 4), u"."); }

}  // namespace

// An installed source answers alone, without any read of the registry. If a registry read raises,
// both texts come back empty, even when the address had already been read.
TypeParametresAssistance LireParametresAssistance() {
  if (GSourceAssistanceSav) return GSourceAssistanceSav();
  TypeParametresAssistance P;
  try {
    const TFichierRegistre R(TFichierRegistre::NomFichier(TRacineRegistre::HKEY_CURRENT_USER, RepertoireConfigurationServeur()));
    TValeurRegistre V;
    if (R.LireValeur(CCleAssistanceSav, u"AdresseAssistance", V)) P.AdresseAssistance = V.EnTexte();
    if (R.LireValeur(CCleAssistanceSav, u"ReferenceClient", V)) P.ReferenceClient = V.EnTexte();
  } catch (const Exception&) {
    return {};
  }
  return P;
}

// Nothing is caught here, unlike in the read: a failure to write reaches the caller.
void EnregistrerParametresAssistance(const TypeParametresAssistance& AParametres) {
  TFichierRegistre R(TFichierRegistre::NomFichier(TRacineRegistre::HKEY_CURRENT_USER, RepertoireConfigurationServeur()));
  R.CreerCle(CCleAssistanceSav);
  R.EcrireValeur(CCleAssistanceSav, u"AdresseAssistance", TValeurRegistre::Chaine(AParametres.AdresseAssistance));
  R.EcrireValeur(CCleAssistanceSav, u"ReferenceClient", TValeurRegistre::Chaine(AParametres.ReferenceClient));
}

// Hands back the former source, so that a caller can reinstall it afterwards.
TSourceParametresAssistance DefinirSourceParametresAssistance(TSourceParametresAssistance ASource) {
  return std::exchange(GSourceAssistanceSav, std::move(ASource));
}

bool AdresseAssistanceValide(const String& AAdresse) {
  if (AAdresse.empty() || AAdresse.size() > 254) return false;
  for (char16_t C : AAdresse)
    if (C <= u' ' || C == 127 || C == u'<' || C == u'>' || C == u',' || C == u';' || C == u'"') return false;
  const size_t A = AAdresse.find(u'@');
  // Asks for text before the "@", text after it and no second one: "a@b" passes, while "@b", "a@"
  // and "a@b@c" are refused.
  return A != String::npos && A > 0 && A + 1 < AAdresse.size() && AAdresse.find(u'@', A + 1) == String::npos;
}

// The blank follows each complete pair, the last one included: "0123" gives "01 23 " and "012"
// gives "01 2".
String TelephoneEnPaires(const String& ATelephone) {
  String R;
  for (size_t I = 0; I < ATelephone.size(); ++I) {
    R += ATelephone[I];
    if (I % 2 == 1) R += u' ';
  }
  return R;
}

// ---- The mail

TCourrierAssistance::TCourrierAssistance() { FRepertoireTemp = CreerDossierTemporairePrive(u"SAV"); }

TCourrierAssistance::~TCourrierAssistance() {
  if (!FRepertoireTemp.empty()) TDirectory::Delete(FRepertoireTemp, true);
}

String TCourrierAssistance::TexteVersionLogiciel() const { return TexteVersionAssistance(FVersionLogiciel); }
String TCourrierAssistance::TexteVersionBase() const { return TexteVersionAssistance(FVersionBase); }
String TCourrierAssistance::LibelleProduit() const { return FVersionLogiciel.NomApplication; }

// FRepertoireTemp keeps its value, since the folder belongs to the object and not to one filling
// of it. A zip made earlier stays in that folder but is no longer attached, its name being
// cleared.
void TCourrierAssistance::Init() {
  FInformationClient = {};
  FAvecVersionBase = false;
  FVersionBase = FVersionLogiciel = {};
  FAvecBase = true;
  FAvecUtilisateurs = false;
  FNomBase.clear();
  FNomFichierZip.clear();
  FDescription.clear();
  FNomEtablissement.clear();
  FNomExpediteur.clear();
  FTelephone.clear();
  FTelephoneDirect = true;
  FNomContact.clear();
  FEMailContact.clear();
  FExtensionBase.clear();
  FEmplacementBaseParDefaut.clear();
  FFiltreRecherche.clear();
}

void TCourrierAssistance::SetTelephone(const String& ATexte) {
  FTelephone.clear();
  for (char16_t C : ATexte)
    if (C != u' ') FTelephone += C;
}

// A text longer than 12 characters is returned uncut.
String TCourrierAssistance::FormatageTelephonePourAffichage(const String& ATexte) {
  String R = ATexte;
  if (R.size() < 12) R.append(12 - R.size(), u' ');
  return R == String(12, u' ') ? String() : R;
}

bool TCourrierAssistance::VerificationExistenceBase(const String& ANom) { return !ANom.empty() && TFile::Exists(ANom); }

// Returns the first failure in the order of the tests. An empty FNomBase passes, as a mail may go
// without a base, and the address is only tested for presence: its form is checked when sending.
Integer TCourrierAssistance::VerificationConformiteInfos() const {
  if (!FNomBase.empty() && !TFile::Exists(FNomBase)) return 1;
  bool Description = false;
  for (const String& L : FDescription) Description |= !Trim(L).empty();
  if (!Description) return 2;
  if (Trim(FNomExpediteur).empty()) return 3;
  if (FTelephone.empty()) return 4;
  if (Trim(FEMailContact).empty()) return 5;
  return 0;
}

String TCourrierAssistance::Sujet() const {
  return FVersionLogiciel.NomApplication + u" - " + u"Client" + u" : " + FInformationClient.NumeroClient + u" - " + u"SAV";
}

// A text over 998 characters is split at its first line break and each side is treated again.
// Without a break it is cut after the last blank among the first 998 characters, or at 998 when
// there is none: 1000 letters give lines of 998 and 2. Each call gets a shorter text, so the
// recursion ends.
String TCourrierAssistance::Couper998(const String& ATexte) {
  if (ATexte.size() <= 998) return ATexte;
  const size_t Saut = ATexte.find(CFinLigneAssistance);
  if (Saut != String::npos)
    return Couper998(ATexte.substr(0, Saut)) + CFinLigneAssistance + Couper998(ATexte.substr(Saut + CFinLigneAssistance.size()));
  const size_t Blanc = StringView(ATexte).substr(0, 998).rfind(u' ');
  const size_t Coupe = Blanc == StringView::npos ? 998 : Blanc + 1;
  return ATexte.substr(0, Coupe) + CFinLigneAssistance + Couper998(ATexte.substr(Coupe));
}

String TCourrierAssistance::DescriptionHtml() const {
  String D;
  for (const String& L : FDescription) D += L + CFinLigneAssistance;
  // Markup is escaped before the entities are put in, so that their own "&" is not escaped in
  // turn.
  D = RemplacerParEntites(EchapperAssistance(D));
  // The line break is kept after each "<br>", which gives Couper998 a place to split.
  D = RemplacerAssistance(D, CFinLigneAssistance, u"<br>" + CFinLigneAssistance);
  D = u"<B>" + D + u"</B>" + CFinLigneAssistance;
  return u"<B>" + Couper998(D) + u"</B>";
}

String TCourrierAssistance::CorpsHtml() const {
  String H = TCourrierHtml::DebutHTML(Sujet());
  const auto Ajouter = [&](const String& AFragment) { H += AFragment + CFinLigneAssistance; };
  if (!FNomContact.empty()) {
    Ajouter(u"<Table>");
    H += RangeeAssistance(u"Contact :", FNomContact);
    Ajouter(u"</Table>");
    Ajouter(u"<br>");
  }
  Ajouter(u"<Table>");
  H += RangeeAssistance(u"Référence client :", FInformationClient.NumeroClient);
  if (!Trim(FNomEtablissement).empty()) H += RangeeAssistance(u"Établissement :", FNomEtablissement);
  H += RangeeAssistance(u"Expéditeur :", FNomExpediteur);
  H += RangeeAssistance(String(u"Ligne") + u" " + (FTelephoneDirect ? u"directe" : u"standard") + u" :", TelephoneEnPaires(FTelephone));
  Ajouter(u"</Table>");
  Ajouter(u"<br><br>");
  Ajouter(u"<B>");
  Ajouter(EchapperAssistance(LibelleProduit()));
  Ajouter(u"</B>");
  Ajouter(u"<Table>");
  // The base's version appears only when a zip goes with the mail.
  if (FAvecVersionBase && !FNomFichierZip.empty()) H += RangeeAssistance(u"Version de la base :", TexteVersionBase());
  H += RangeeAssistance(u"Version du logiciel :", TexteVersionLogiciel());
  Ajouter(u"</Table>");
  Ajouter(u"<br><br>");
  Ajouter(u"Description du problème :");
  Ajouter(u"<br>");
  Ajouter(DescriptionHtml());
  return H + TCourrierHtml::FinHTML();
}

bool TCourrierAssistance::CompresserBase() {
  if (FRepertoireTemp.empty() || !VerificationExistenceBase(FNomBase)) return false;
  TNetBase* Courante = BasePublieeAssistance();
  // The names are compared as exact text: the same file written another way does not count as the
  // current base.
  if (Courante && Courante->GetNomFichier() != FNomBase) Courante = nullptr;
  try {
    TGestionCourrierAssistanceVT::CompresserBase(Courante, FNomBase, FRepertoireTemp, FAvecUtilisateurs, FNomFichierZip);
  } catch (const Exception&) {
    return false;
  }
  return true;
}

TRef<IResultat> TCourrierAssistance::EnvoyerMailAssistance() {
  // The trimmed text is both the one checked and the one used as recipient, so blanks around the
  // setting do no harm.
  const String Adresse = String(Trim(FEMailContact));
  if (!AdresseAssistanceValide(Adresse))
    return TRef<IResultat>(Construire<TErreur>(true, u"L'adresse du destinataire n'est pas valide : une seule adresse est admise."));
  TEnvoiCourriersHtml Envoi(LibelleProduit(), LibelleProduit() + u" " + TexteVersionLogiciel());
  TCourrierHtml* C = Envoi.AjouterCourrierHtml();
  C->AjouterDestinataire(Adresse, TCourrierHtml::TypeDestinataire::Direct);
  C->Titre = Sujet();
  C->SetContenuHtml(CorpsHtml());
  if (!FNomFichierZip.empty()) {
    // The stream is closed at the end of this block, before EnvoyerTout, so AjouterPieceJointe
    // must take the content at once and not keep the pointer.
    TFileStream Flux(FNomFichierZip, fmOpenRead | fmShareDenyWrite);
    C->AjouterPieceJointe(&Flux, ExtractFileName(FNomFichierZip));
  }
  return Envoi.EnvoyerTout(nullptr);
}

// ---- The server's mail

String TCourrierAssistanceVeltrac::TexteVersionLogiciel() const {
  TNetBase* B = BasePublieeAssistance();
  return B ? TexteVersionAssistance(B->GetVersionProgramme()) : TexteVersionAssistance(FVersionLogiciel);
}

void TCourrierAssistanceVeltrac::Init() {
  // The inherited Init comes first because it clears the fields that are set below.
  TCourrierAssistance::Init();
  const TypeParametresAssistance P = LireParametresAssistance();
  FInformationClient.NumeroClient = P.ReferenceClient;
  FEMailContact = P.AdresseAssistance;
  TNetBase* B = BasePublieeAssistance();
  FNomBase = B ? B->GetNomFichier() : String();
  if (B && VerificationExistenceBase(FNomBase)) {
    TBaseXiDor* X = GetBaseXiDor(B->GetNumeroBase());
    const TRequetesEtablissementBase* R = X ? X->Requetes<TRequetesEtablissementBase>() : nullptr;
    FNomEtablissement = R ? R->GetNomEtablissementPrincipal() : String();
    FVersionLogiciel = B->GetVersion();
  } else {
    FNomEtablissement.clear();
    FVersionLogiciel = B ? B->GetVersionProgramme() : TypeVersion{};
  }
  // Sujet begins with this name, so it must not stay empty when no base supplies one.
  if (FVersionLogiciel.NomApplication.empty()) FVersionLogiciel.NomApplication = u"VELTRAC";
}

}  // namespace qv
