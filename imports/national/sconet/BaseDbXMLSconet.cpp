/*
 * Recognises SCONET XML files, declares the file kinds and tables of their staging base, and runs
 * the transfer of each table's articles. LireInfosFichier parses a file with TTrouveInfosSconet,
 * which raises EAbort as soon as it knows enough, so an exception is the normal end of that parse.
 * Before the tables are transferred, AvantTransfertTables checks that the files under the
 * coherence test carry one and the same UAJ and keeps it in FUAJCommun.
 * TTableDbXMLSconet::Transferer then walks a table and hands each article to TTransfertArticle,
 * which sorts warnings from blocking errors. Temporary folders noted along the way are deleted by
 * ApresLecture, at the latest when the base is destroyed.
 */
#include "imports/national/sconet/BaseDbXMLSconet.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "core/config/Registre.h"
#include "core/systeme/QVDirectory.h"
#include "imports/national/ConversionBaseDbXML.h"
#include "imports/national/sconet/ArticlesDbSconet.h"

namespace qv {

QV_DEFINIR_CLASSE(TTableDbXMLSconet, TTableDbXML)

namespace {
QV_RESOURCESTRING(SEtablissementsDifferents, u"Tous les fichiers ne concernent pas le même établissement !")
QV_RESOURCESTRING(SWarningsTransfert, u"Warning(s) lors du transfert vers KRT des données de type %s")

template <class T>
void Table(TBaseDbXML& ABase, TListeDefinitionsTables& AListe) {
  // All these tables share one table class; the article class T is what tells them apart, and
  // TableDeClasse finds a table by it.
  ABase.AjouterDefinitionTable(AListe, ClasseTableDbXMLDe<TTableDbXMLSconet>(), ClasseArticleDbXMLDe<T>());
}
}  // namespace

// ---------------------------------------------------------------------------------------------

void TTrouveInfosSconet::startElement(const String& AURI, const String& ANomLocal, const String& ANomQualifie,
                                      IAttributes& AAttributs) {
  // FRacine is empty only until the first element, so it also serves as the "root already seen"
  // flag. FNoeudCourant hands the element's name to characters().
  TTraitementSax::startElement(AURI, ANomLocal, ANomQualifie, AAttributs);
  FNoeudCourant = ANomLocal;
  if (!FRacine.empty()) {
    // An address is met at its element's start: a file written without blanks between elements
    // gives no text right after it.
    if (ANomLocal == u"ADRESSE" && FTestPresenceAdresse) {
      FPresenceAdresse = true;
      throw EAbort(String());
    }
    return;
  }
  // Stored before the kind is looked up, so the caller still learns the root's name when no kind
  // matches and the parse stops.
  FRacine = ANomLocal;
  // The kind is recognised by its document element exactly, case counting.
  const auto Kind = std::find_if(FFichiers.begin(), FFichiers.end(),
                                 [&](const TFichierXMLSconet* F) { return F && F->FNoeudRacine == ANomLocal; });
  if (Kind == FFichiers.end()) throw EAbort(String());
  // This flag decides how far the parse goes: without it the export date ends the reading, with it
  // reading goes on until an ADRESSE element or the end of the file.
  FTestPresenceAdresse = (*Kind)->FTestPresenceAdresse;
}

// The name is cleared after one run of text, so the line break following a closing tag cannot
// overwrite a value already read. For <UAJ>X</UAJ> followed by a newline, X is stored and the
// newline finds an empty name.
void TTrouveInfosSconet::characters(const String& AChaine) {
  if (FNoeudCourant == u"UAJ") {
    FUAJ = AChaine;
  } else if (FNoeudCourant == u"DATE_EXPORT") {
    FDateExport = TConversionBaseDbXML::ConvertirEnDate(AChaine);
    if (!FTestPresenceAdresse) throw EAbort(String());
  } else if (FNoeudCourant == u"ADRESSE" && FTestPresenceAdresse) {
    FPresenceAdresse = true;
    throw EAbort(String());
  }
  // Only the first run of text after an element's start is looked at.
  FNoeudCourant.clear();
}

// ---------------------------------------------------------------------------------------------

TBaseDbXMLSconet::~TBaseDbXMLSconet() {
  try {
    // Covers a base freed without its reading having been closed; if ApresLecture has already run,
    // this call finds no list and does nothing.
    ApresLecture();
  } catch (...) {
    // Freeing the base never raises.
  }
}

void TBaseDbXMLSconet::DeclarerFichiers(std::vector<TypeClasseFichierXML>& AListe) {
  AjouterClasseFichier(AListe, &CreerFichierXML<TFichierXMLSconetGeographie>);
  AjouterClasseFichier(AListe, &CreerFichierXML<TFichierXMLSconetEtablissement>);
  AjouterClasseFichier(AListe, &CreerFichierXML<TFichierXMLSconetCommun>);
  AjouterClasseFichier(AListe, &CreerFichierXML<TFichierXMLSconetNomenclature>);
  AjouterClasseFichier(AListe, &CreerFichierXML<TFichierXMLSconetStructures>);
  AjouterClasseFichier(AListe, &CreerFichierXML<TFichierXMLSconetEleve>);
  AjouterClasseFichier(AListe, &CreerFichierXML<TFichierXMLSconetResponsable>);
}

// One table per SCONET class, in the order of QV_ARTICLES_SCONET_VLT.
void TBaseDbXMLSconet::DeclarerTables(TListeDefinitionsTables& L) {
  Table<TArticleDbSconetBEEParametres>(*this, L);
  Table<TArticleDbSconetBEEGeoPaysNationalite>(*this, L);
  Table<TArticleDbSconetBEEGeoDepartement>(*this, L);
  Table<TArticleDbSconetBEEGeoCommune>(*this, L);
  Table<TArticleDbSconetBEECommunUAJ>(*this, L);
  Table<TArticleDbSconetBEECommunAnneeScolaire>(*this, L);
  Table<TArticleDbSconetBEECommunPeriodePedagogique>(*this, L);
  Table<TArticleDbSconetBEECommunCalendrierFermeture>(*this, L);
  Table<TArticleDbSconetBEENomencMEF>(*this, L);
  Table<TArticleDbSconetBEENomencMatiere>(*this, L);
  Table<TArticleDbSconetBEENomencProgramme>(*this, L);
  Table<TArticleDbSconetBEENomencOptionObligatoire>(*this, L);
  Table<TArticleDbSconetBEENomencModaliteElection>(*this, L);
  Table<TArticleDbSconetBEENomencRegime>(*this, L);
  Table<TArticleDbSconetBEENomencLienParente>(*this, L);
  Table<TArticleDbSconetBEENomencBourse>(*this, L);
  Table<TArticleDbSconetBEENomencProfession>(*this, L);
  Table<TArticleDbSconetBEENomencSituationEmploi>(*this, L);
  Table<TArticleDbSconetBEENomencPCSSituation>(*this, L);
  Table<TArticleDbSconetBEENomencProvenance>(*this, L);
  Table<TArticleDbSconetBEENomencMotifSortie>(*this, L);
  Table<TArticleDbSconetBEENomencStatutEleve>(*this, L);
  Table<TArticleDbSconetBEENomencContrat>(*this, L);
  Table<TArticleDbSconetBEENomencTypeEtablissement>(*this, L);
  Table<TArticleDbSconetBEEStructDivision>(*this, L);
  Table<TArticleDbSconetBEEStructMEFAppartenace>(*this, L);
  Table<TArticleDbSconetBEEStructGroupe>(*this, L);
  Table<TArticleDbSconetBEEStructDivisionsAppartenance>(*this, L);
  Table<TArticleDbSconetBEEEtabmtAcademie>(*this, L);
  Table<TArticleDbSconetBEEEtabmtEtablissement>(*this, L);
  Table<TArticleDbSconetBEEEleveAdresse>(*this, L);
  Table<TArticleDbSconetBEEEleveBourse>(*this, L);
  Table<TArticleDbSconetBEEEleveEleve>(*this, L);
  Table<TArticleDbSconetBEEEleveScolariteAnDernier>(*this, L);
  Table<TArticleDbSconetBEEEleveOption>(*this, L);
  Table<TArticleDbSconetBEEEleveOptionEleve>(*this, L);
  Table<TArticleDbSconetBEEEleveStructuresEleve>(*this, L);
  Table<TArticleDbSconetBEEEleveStructures>(*this, L);
  Table<TArticleDbSconetBEERespPersonne>(*this, L);
  Table<TArticleDbSconetBEERespResponsableEleve>(*this, L);
  Table<TArticleDbSconetBEERespAdresse>(*this, L);
}

String TBaseDbXMLSconet::GetCheminMemorise() { return LireValeurSession(CValeurSessionImportSconet); }

// Once the base class has accepted the choice, each file to import whose path is exactly that of
// an FArchives entry receives the path of its archive. Other files keep their FCheminZIP as it
// was.
Boolean TBaseDbXMLSconet::ChoisirFichiers(std::vector<std::unique_ptr<TFichierXML>>& AFichiers, const String& AChemin) {
  if (!TBaseDbXML::ChoisirFichiers(AFichiers, AChemin)) return false;
  for (auto& F : AFichiers)
    if (auto* S = dynamic_cast<TFichierXMLSconet*>(F.get()))
      for (const auto& [Fichier, Archive] : FArchives)
        if (S->FAImporter && S->FChemin == Fichier) S->FCheminZIP = Archive;
  return true;
}

// Writes the same session value that GetCheminMemorise reads.
void TBaseDbXMLSconet::MemoriserChemin(const String& AChemin) { EcrireValeurSession(CValeurSessionImportSconet, AChemin); }

void TBaseDbXMLSconet::AjouterDossierTemporaire(const String& ADossier) {
  if (!FDossiersTemporaires) FDossiersTemporaires = std::make_unique<std::vector<String>>();
  FDossiersTemporaires->push_back(ADossier);
}

void TBaseDbXMLSconet::ApresLecture() {
  if (!FDossiersTemporaires) return;
  // The list is moved out before any deletion, so a second call, such as the destructor's, returns
  // at once even if a deletion raised here.
  std::unique_ptr<std::vector<String>> Dossiers = std::move(FDossiersTemporaires);
  for (const String& D : *Dossiers)
    if (!D.empty() && TDirectory::Exists(D)) TDirectory::Delete(D, true);
}

// Makes UAJ comparison blind to case and to surrounding blanks: " 0123456x " gives "0123456X".
String TBaseDbXMLSconet::NormaliserUAJ(const String& AUAJ) { return MajusculesFr(Trim(AUAJ)); }

// Runs after the base class's own check and gives way to its error. The first UAJ met under the
// coherence test becomes the reference, and the first one that differs ends the check with an
// error, leaving FUAJCommun unchanged.
void TBaseDbXMLSconet::AvantTransfertTables(TRef<IErreurStatut>& AErreur) {
  TBaseDbXML::AvantTransfertTables(AErreur);
  if (AErreur) return;
  TTableDbXML* Parametres = TableDeClasse(ClasseArticleDe<TArticleDbSconetBEEParametres>());
  if (!Parametres) return;
  TListeArticles Articles;
  Parametres->ListeArticles(0, Articles);
  // A separate flag is needed because an empty UAJ is a valid reference: an empty one followed by
  // "0123456X" counts as a difference.
  Boolean AvecReference = false;
  String Reference;
  for (const TypeReferenceArticle& R : Articles) {
    // GetArticle is given the reference's index plus one, whereas GetArticleObjet in Transferer
    // takes it unshifted.
    TRef<TArticle> Objet = Parametres->GetArticle(R.IndiceArticle + 1, 0);
    auto* Article = dynamic_cast<TArticleDbSconetBEEParametres*>(Objet.get());
    if (!Article) continue;
    auto* Fichier = dynamic_cast<TFichierXMLSconet*>(FichierDeNoeudRacine(Article->GetNoeudRacineParam()));
    // Files of an unknown root, or whose kind is not under the coherence test, take no part in the
    // comparison.
    if (!Fichier || !Fichier->FTestCoherence) continue;
    const String UAJ = NormaliserUAJ(Article->GetParametresUAJ());
    if (!AvecReference) {
      AvecReference = true;
      Reference = UAJ;
    } else if (UAJ != Reference) {
      AErreur = TErreurStatut::Creer(Texte(SEtablissementsDifferents), SE_Erreur);
      return;
    }
  }
  // Stays empty when no article took part in the comparison.
  FUAJCommun = Reference;
}

// Returns false only when no reader can be obtained. True does not mean that the file is valid: a
// malformed or unknown one also gives true, with whatever fields were filled before the stop.
Boolean TBaseDbXMLSconet::LireInfosFichier(const String& AFichier, const std::vector<TFichierXMLSconet*>& AFichiers,
                                           TRef<IXMLReader> AReader, String& AMessage, TInfosFichierSconet& AInfos) {
  AInfos = TInfosFichierSconet();
  TRef<IXMLReader> Lecteur = AReader;
  if (!Lecteur) Lecteur = TUtilitairesSAX::GetXMLReader(CVendeurSaxGenerique, AMessage);
  if (!Lecteur) return false;
  auto Erreurs = CreerPossede<TGestionnaireErreurSax>();
  auto Infos = CreerPossede<TTrouveInfosSconet>(AFichiers);
  Lecteur->putErrorHandler(Erreurs.get());
  Lecteur->putContentHandler(Infos.get());
  try {
    Lecteur->ParseURL(AFichier);
  } catch (...) {
    // The handler's stop, a missing, unreadable or malformed file: what was found is kept.
  }
  AInfos.Racine = Infos->FRacine;
  AInfos.UAJ = Infos->FUAJ;
  AInfos.DateExport = Infos->FDateExport;
  AInfos.PresenceAdresse = Infos->FPresenceAdresse;
  // The reader may be the caller's and outlive this call, so it must not keep pointers to the two
  // local handlers.
  Lecteur->putContentHandler(nullptr);
  Lecteur->putErrorHandler(nullptr);
  return true;
}

// ---------------------------------------------------------------------------------------------

Boolean TTableDbXMLSconet::TTransfertArticle::Traiter(TArticleDbXML& AArticle) {
  // The operator's interruption cancels the run between two articles.
  if (FBaseDbXML && FBaseDbXML->GetFichePatience()->EstInterrompu()) {
    // Returning true ends the walk; the cancellation status stays in FErreur and becomes the
    // transfer's result.
    FErreur = TErreurStatut::Creer(String(), SE_Annulation);
    return true;
  }
  AArticle.FBaseDbXML = FBaseDbXML;
  TRef<IErreurStatut> E;
  AArticle.Transferer(E);
  FErreur = E;
  // A warning is traced and then dropped from FErreur, so it neither stops the walk nor becomes
  // the result. One that is not to be displayed is only remembered, for the closing message in
  // Transferer.
  if (E && E->AvecAvertissement()) {
    if (FBaseDbXML) FBaseDbXML->TracerErreur(E.get());
    if (!E->AAfficher()) FAvertissementNonAffiche = true;
    FErreur = nullptr;
  }
  return FErreur && FErreur->AvecErreur();
}

void TTableDbXMLSconet::AvantTransfert(TBaseDbXML* /*ABase*/, TRef<IErreurStatut>& AErreur) { AErreur = nullptr; }

void TTableDbXMLSconet::ApresTransfert(TBaseDbXML* /*ABase*/, TRef<IErreurStatut>& AErreur) { AErreur = nullptr; }

// The order is AvantTransfert, the walk, ApresTransfert, then removal of the index. AErreur
// receives the blocking status, a general warning, or nil.
void TTableDbXMLSconet::Transferer(TBaseDbXML* ABase, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  {
    TRef<IErreurStatut> Ignoree;
    // The status given by AvantTransfert is dropped and cannot prevent the walk.
    AvantTransfert(ABase, Ignoree);
  }
  TTransfertArticle Transfert(ABase);
  const Integer Index = IndexTransfert();
  // The transfer's own index goes, whatever happens after the walk.
  struct TRetraitIndex {
    TTableDbXMLSconet* Table;
    Integer Index;
    ~TRetraitIndex() {
      // Runs when Transferer is left, by return or by exception, hence after Terminer. Index 0 and
      // the null index are not the transfer's own and are left in place.
      if (Index > 0 && Index != KIndiceArticleNul) Table->SupprimerIndex(Index);
    }
  } Retrait{this, Index};
  // What follows the walk, run also when it raised (its exception then goes on).
  auto Terminer = [&]() {
    TRef<IErreurStatut> Resultat = Transfert.FErreur;
    // The general warning appears only if no status is pending, so it never hides an error or a
    // cancellation.
    if (!Resultat && Transfert.FAvertissementNonAffiche)
      Resultat = TErreurStatut::Creer(Texte(SWarningsTransfert, {ClasseObjet().NomClasse()}),
                                      SE_Avertissement | SE_Afficher);
    TRef<IErreurStatut> Apres;
    ApresTransfert(ABase, Apres);
    // Only a cancellation from ApresTransfert replaces the walk's result; any other status it
    // gives is ignored.
    AErreur = Apres && Apres->EstAnnulation() ? Apres : Resultat;
  };
  try {
    Parcourir(Index, [&](Integer, const TypeReferenceArticle& R) {
      auto* Article = dynamic_cast<TArticleDbXML*>(GetArticleObjet(R.IndiceArticle));
      // An object that is not an XML article is passed over, and false lets the walk go on.
      return Article ? Transfert.Traiter(*Article) : false;
    });
  } catch (...) {
    try {
      Terminer();
    } catch (...) {
      // The walk's exception is the one that goes on.
    }
    throw;
  }
  Terminer();
}

}  // namespace qv
