/*
 * Moves import and export settings between views, one property tree kept in FProprietes, and XML
 * files. Reading runs from the file through Charger into the tree and then to the views; saving
 * runs from the views into the tree and then through Enregistrer. The tree outlives each call, so
 * the views are still read after a refused file, and a save also writes sub-trees loaded earlier.
 * Both directions share the "GENERAL" sub-tree name and differ by their root, "IMPORT" or
 * "EXPORT".
 */
#include "imports/engine/ImportExportSauvegardeFormat.h"

#include "core/base/ResourceString.h"
#include "core/config/Registre.h"
#include "core/config/SauvegardeurProprietes.h"
#include "core/config/SauvegardeurXML.h"
#include "core/config/Xml.h"
#include "core/systeme/QVPath.h"
#include "imports/engine/UtilitaireXML.h"
#include "ui/controls/QVMessagesAvecDelai.h"

namespace qv {

namespace {

QV_RESOURCESTRING(STitreFormatImport, u"Format d'import")
QV_RESOURCESTRING(SFormatNonValide, u"Le fichier de format %s n'est pas valide : %s")
QV_RESOURCESTRING(SFormatAutreRacine, u"Le fichier %s n'est pas un format de ce genre (racine attendue : %s)")
QV_RESOURCESTRING(SFormatValeurHorsSousArbre, u"la valeur \"%s\" de sa racine n'est pas un ensemble de paramètres")

using TV = TProprietes::TypeValeurProp;

// These names are keys in the saved files: with another spelling, files already written would read
// as if the entry were absent.
constexpr char16_t CGeneral[] = u"GENERAL";
constexpr char16_t CEncodage[] = u"ENCODAGE";

void Informer(const String& AMessage) { AfficherMessage(true, AMessage, Texte(STitreFormatImport), GBM_Information, BM_Valider); }

// The sub-tree under the name, emptied; made (in place of any other value) when absent.
TProprietes& SousArbreVide(TProprietes& AProps, StringView ANom) {
  TV V;
  if (AProps.Chercher(ANom, V) && V.TypeProp == TProprietes::tvProprietes) {
    // Emptied in place, so keys the views no longer write do not survive into the next save.
    V.VersProprietes()->Vider();
    return *V.VersProprietes();
  }
  // The next line dereferences what Get returns, so this assignment from null has to leave a real
  // sub-tree under the name.
  AProps.Affecter(ANom, TV::DepuisProprietes(nullptr));
  return *AProps.Get(ANom, static_cast<TProprietes*>(nullptr));
}

// The sub-tree under the name as it is; made empty when absent.
TProprietes& SousArbre(TProprietes& AProps, StringView ANom) {
  TV V;
  // Reading can change the tree: a missing name, or one holding another kind of value, becomes an
  // empty sub-tree.
  if (AProps.Chercher(ANom, V) && V.TypeProp == TProprietes::tvProprietes) return *V.VersProprietes();
  return SousArbreVide(AProps, ANom);
}

}  // namespace

// ---- The format file of the dialog -------------------------------------------------------------

String FichierFormatImportInitial(const String& ANomFichierBase) {
  const String Session = LireValeurSession(CValeurSessionFormatImport);
  if (!Session.empty()) return Session;
  return IncludeTrailingPathDelimiter(ExtractFilePath(ANomFichierBase)) + CNomFormatImportParDefaut;
}

void MemoriserFichierFormatImport(const String& AFichier) { EcrireValeurSession(CValeurSessionFormatImport, AFichier); }

// ---- The encoding ------------------------------------------------------------------------------

const TEncoding* LireEncodageFormat(const TProprietes& AGeneral) {
  TV V;
  // The kind is checked before the value: an "ENCODAGE" stored as text "0" counts as 2, not as
  // UTF-8. A number such as 7 takes the default case too.
  const Integer Code = AGeneral.Chercher(CEncodage, V) && V.TypeProp == TProprietes::tvInteger ? V.VInteger : 2;
  switch (Code) {
    case 0: return &TEncoding::UTF8();
    case 1: return &TEncoding::Unicode();
    default: return &TEncoding::ANSI();
  }
}

void EcrireEncodageFormat(TProprietes& AGeneral, const TEncoding* AEncodage) {
  Integer Code = 2;
  // Compared by code page, not by address, so another TEncoding object for the same page matches.
  // Pages 1200 and 1201, the two UTF-16 byte orders, both give 1 and therefore read back as
  // TEncoding::Unicode(); page 850 gives 2.
  if (AEncodage && AEncodage->CodePage() == TEncoding::UTF8().CodePage()) Code = 0;
  else if (AEncodage && (AEncodage->CodePage() == 1200 || AEncodage->CodePage() == 1201)) Code = 1;
  AGeneral.Affecter(CEncodage, TV::DepuisInteger(Code));
}

// ---- The saved format --------------------------------------------------------------------------

TImportExportSauvegardeFormat::TImportExportSauvegardeFormat() : FProprietes(std::make_unique<TProprietes>()) {}
// Defined here because the header only declares TProprietes, and unique_ptr needs the complete
// type to delete it.
TImportExportSauvegardeFormat::~TImportExportSauvegardeFormat() = default;

TRef<IErreurStatut> TImportExportSauvegardeFormat::Charger(const String& AFileName, StringView ARacine, Boolean AInitialisation) {
  TDocumentXml Document(u"_");
  TRef<IErreurStatut> Erreur = TUtilitaireXML::ChargerXML(AFileName, Document, nullptr);
  if (!Erreur) {
    const TNoeudXml Racine = Document.Racine();
    // Another root: not a format of this side, passed over without a word.
    if (Racine.Nom() != ARacine) return TErreurStatut::Creer(Texte(SFormatAutreRacine, {AFileName, String(ARacine)}), SE_Erreur);
    // Read aside, then taken whole: a file refused halfway leaves the tree as it was.
    auto Lu = std::make_unique<TProprietes>();
    try {
      TSauvegardeurXML::LireXML(*Lu, Racine);
      // Checks the top level only: an Integer "ENCODAGE" directly under the root refuses the file
      // and is named in the message, while the same entry inside "GENERAL" passes. The exception
      // must be a kind of EExceptionPropriete to reach the handler below.
      for (Integer I = 0; I < Lu->NbProprietes(); ++I) {
        String Nom;
        TV Valeur;
        Lu->GetPropNumero(I, Nom, Valeur);
        if (Valeur.TypeProp != TProprietes::tvProprietes) throw EExceptionSauvegardeurXML(Texte(SFormatValeurHorsSousArbre, {Nom}));
      }
      // The previous tree is destroyed here, so a reference obtained earlier from Proprietes() is
      // no longer valid after a successful load.
      FProprietes = std::move(Lu);
      return nullptr;
    } catch (const EExceptionPropriete& E) {
      Erreur = TErreurStatut::Creer(Texte(SFormatNonValide, {AFileName, E.Message()}), CStatutXMLAfficher);
    }
  }
  // Reached by a failure of ChargerXML and by a property exception alike; the root mismatch has
  // already returned.
  if (!AInitialisation) Informer(Erreur->GetMessage());
  return Erreur;
}

TRef<IErreurStatut> TImportExportSauvegardeFormat::Enregistrer(const String& AFile, StringView ARacine) {
  try {
    TDocumentXml Document(u"_");
    const TNoeudXml Racine = TUtilitaireXML::InitialiserEnteteFichierExport(Document, ARacine, u"1.0", u"UTF-8", true);
    TSauvegardeurXML::EcrireXML(*FProprietes, Racine);
    // The file is touched last, once the whole document is built, so an exception while converting
    // the tree happens before any writing.
    Document.EnregistrerFichier(AFile);
    return nullptr;
  } catch (const Exception& E) {
    Informer(E.Message());
    return TErreurStatut::Creer(E.Message(), CStatutXMLAfficher);
  }
}

TRef<IErreurStatut> TImportExportSauvegardeFormat::LireLesParametresDImport(const String& AFileName, TViewImportBase* AViewBase,
                                                                            TVueApercuFormat* AViewSource,
                                                                            TCorrespondanceImport* ACorresp, Boolean AInitialisation) {
  TRef<IErreurStatut> Erreur = Charger(AFileName, u"IMPORT", AInitialisation);
  // A value of another kind than the views expect ends their reading with its message.
  try {
    // If LireOptions throws, the encoding is not set and the correspondence is not read, since
    // both follow it in the same try block.
    if (AViewSource) {
      const TProprietes& General = SousArbre(*FProprietes, CGeneral);
      AViewSource->LireOptions(General);
      AViewSource->DefinirEncodage(LireEncodageFormat(General));
    }
    LireLaCorrespondance(AViewBase, AViewSource, ACorresp);
  } catch (const EExceptionPropriete& E) {
    const String Message = Texte(SFormatNonValide, {AFileName, E.Message()});
    if (!AInitialisation) Informer(Message);
    // The first failure is the one returned, though the second message is still shown. When
    // Charger succeeded and a view then threw, the status is not null yet the tree already holds
    // the new file.
    if (!Erreur) Erreur = TErreurStatut::Creer(Message, CStatutXMLAfficher);
  }
  return Erreur;
}

// Catches nothing itself: called directly, it lets a view's EExceptionPropriete through to the
// caller, whereas LireLesParametresDImport turns it into a status.
void TImportExportSauvegardeFormat::LireLaCorrespondance(TViewImportBase* AViewBase, TVueApercuFormat* AViewSource,
                                                         TCorrespondanceImport* ACorresp) {
  if (AViewBase == nullptr) return;
  AViewBase->LireOptions(*FProprietes, ACorresp);
  if (AViewSource && AViewBase->ViewTable()) AViewSource->LireOptionsTable(*FProprietes, AViewBase->GetNomRefTableCourante());
}

TRef<IErreurStatut> TImportExportSauvegardeFormat::EcrireLesParametresDImport(const String& AFile, TViewImportBase* AViewBase,
                                                                              TVueApercuFormat* AViewSource,
                                                                              TCorrespondanceImport* ACorresp) {
  // Emptied even without a source view, and before any view writes: the base view receives the
  // whole tree later, and whatever it puts in "GENERAL" would be lost if the emptying came after.
  TProprietes& General = SousArbreVide(*FProprietes, CGeneral);
  if (AViewSource) {
    AViewSource->EcrireOptions(General);
    // Written after the view's own options, so this value prevails if they also set "ENCODAGE".
    EcrireEncodageFormat(General, AViewSource->Encodage());
  }
  if (AViewBase) AViewBase->EcrireOptions(*FProprietes, ACorresp);
  if (AViewBase && AViewSource) AViewSource->EcrireOptionsTable(*FProprietes, AViewBase->GetNomRefTableCourante());
  return Enregistrer(AFile, u"IMPORT");
}

void TImportExportSauvegardeFormat::LireLesParametresDExport(const String& AFileName, TViewExportBase* AViewBase,
                                                             TViewExportCible* AViewCible, Boolean AInitialisation) {
  (void)Charger(AFileName, u"EXPORT", AInitialisation);
  try {
    // The target is read first; an exception from it skips the export view. Without a target,
    // "GENERAL" is not created.
    if (AViewCible) AViewCible->LireOptions(SousArbre(*FProprietes, CGeneral));
    if (AViewBase && AViewBase->ViewTable()) AViewBase->LireOptions(*FProprietes);
  } catch (const EExceptionPropriete& E) {
    // No status is returned, so this message is the only sign of a failed reading, and during
    // initialisation there is none.
    if (!AInitialisation) Informer(Texte(SFormatNonValide, {AFileName, E.Message()}));
  }
}

void TImportExportSauvegardeFormat::EcrireLesParametresDExport(const String& AFile, TViewExportBase* AViewBase,
                                                               TViewExportCible* AViewCible) {
  // The other sub-trees stay in place and are written again with the file; a failed write is
  // reported only by the message Enregistrer shows.
  TProprietes& General = SousArbreVide(*FProprietes, CGeneral);
  if (AViewCible) AViewCible->EcrireOptions(General);
  if (AViewBase) AViewBase->EcrireOptions(*FProprietes);
  (void)Enregistrer(AFile, u"EXPORT");
}

}  // namespace qv
