/*
 * Reads an XML export in two SAX passes over the same file: the first counts elements and
 * attributes, enforces the bound and sizes the progress display, the second creates the articles.
 * During the second pass the first-level reader stays the SAX handler and forwards each event to
 * FRecepteur, the reader whose turn it is. A table element opens a child reader, which becomes the
 * receiver until its depth falls back to zero; the parent then handles the closing element, takes
 * the events back and destroys the child. Errors on one node are written to the report and reading
 * goes on, while refusals, interruptions and parse failures end the file through AErreur.
 */
#include "imports/national/DbXMLReader.h"

#include <filesystem>

#include "core/base/AuFinal.h"
#include "core/base/Chaines.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "core/systeme/QVFile.h"

namespace qv {

namespace {
QV_RESOURCESTRING(SOuvertureFichier, u"Ouverture du fichier %s. Patientez...")
QV_RESOURCESTRING(SLectureFichier, u"Lecture du fichier %s")
QV_RESOURCESTRING(SLectureDonnees, u"Lecture des données %s.")
QV_RESOURCESTRING(STableNonOuverte, u"La Table %s n'est pas ouverte")
QV_RESOURCESTRING(SNoeudNonConnu, u"Noeud %s non connu")
QV_RESOURCESTRING(STableNoeudNonConnu, u"Table %s = Noeud %s non connu")
QV_RESOURCESTRING(SAttributNonGere, u"Attribut non géré %s")
QV_RESOURCESTRING(SErreurBaseLecteur, u"Erreur base de données")
QV_RESOURCESTRING(SFichierCorrompu, u"%s est corrompu.")
QV_RESOURCESTRING(SPasUnFichierDbXML, u"Le fichier %s n'est pas un fichier ordinaire : lecture refusée.")
QV_RESOURCESTRING(SFichierTropGrand, u"Le fichier %s dépasse la taille admise (%s octets) : lecture refusée.")
QV_RESOURCESTRING(STropDeNoeuds, u"Le fichier %s compte plus de %s éléments et attributs : lecture refusée.")
QV_RESOURCESTRING(SLectureInterrompue, u"Lecture du fichier %s interrompue.")
QV_RESOURCESTRING(STexteTropLong, u"Le fichier %s contient un texte de plus de %s caractères : lecture refusée.")

constexpr TypeStatutErreur KStatutRefus = SE_Erreur | SE_Tracer | SE_Afficher;
// Carries SE_Annulation in place of SE_Erreur, so a stop asked for by the operator can be told
// from a refused file.
constexpr TypeStatutErreur KStatutInterruption = SE_Annulation | SE_Tracer | SE_Afficher;

// The operator's interruption, raised from an element end through the parse.
class ELectureInterrompue : public Exception {
 public:
  // No text is carried: LireFichier recognises the exception by its type and builds the message
  // itself, with the path.
  ELectureInterrompue() : Exception(String()) {}
};
// The counting pass past the bound.
class ETropDeNoeuds : public Exception {
 public:
  ETropDeNoeuds() : Exception(String()) {}
};
// The text gathered for one element past the bound of a text run (chunks split by comments
// or processing instructions would otherwise join without end).
class ETexteTropLong : public Exception {
 public:
  ETexteTropLong() : Exception(String()) {}
};

String NomFichier(const String& AChemin) { return String(std::filesystem::path(AChemin).filename().u16string()); }

String TexteNombre(Int64 AValeur) {
  const std::string S = std::to_string(AValeur);
  return String(S.begin(), S.end());
}

// Counts elements and attributes, refusing the file past the bound; asks the wait window for
// an interruption at every element end.
class TCompteurNoeudsBorne : public TTraitementSax {
 public:
  TCompteurNoeudsBorne(Int64 ABorne, IFichePatienceDbXML* AFiche) : FBorne(ABorne), FFiche(AFiche) {}
  void startElement(const String& AURI, const String& ANomLocal, const String& ANomQualifie,
                    IAttributes& AAttributs) override {
    TTraitementSax::startElement(AURI, ANomLocal, ANomQualifie, AAttributs);
    // An element with two attributes adds 3. The comparison comes after the addition, so a file
    // that reaches the bound exactly is still accepted.
    FNombre += 1 + AAttributs.getLength();
    if (FNombre > FBorne) throw ETropDeNoeuds();
  }
  void endElement(const String& AURI, const String& ANomLocal, const String& ANomQualifie) override {
    TTraitementSax::endElement(AURI, ANomLocal, ANomQualifie);
    if (FFiche && FFiche->EstInterrompu()) throw ELectureInterrompue();
  }
  Int64 FNombre = 0;

 private:
  Int64 FBorne;
  IFichePatienceDbXML* FFiche;
};

// Control characters, tabs and line ends count as blank like the space; a non-breaking space does
// not. An empty text is blank.
Boolean QueDesBlancs(const String& ATexte) {
  for (char16_t C : ATexte)
    if (C > u' ') return false;
  return true;
}
}  // namespace

// ---------------------------------------------------------------------------------------------

void TNoeudXML::AjouterAttribut(const String& ANodeName, const String& AText) {
  // The list is created with the first attribute, so a null list means no attributes;
  // NombreAttributs covers that case, and Attribut relies on it before dereferencing.
  if (!FListeAttributs) FListeAttributs = std::make_unique<std::vector<std::unique_ptr<TNoeudXML>>>();
  FListeAttributs->push_back(std::make_unique<TNoeudXML>(ANodeName, AText));
}

TNoeudXML* TNoeudXML::Attribut(Integer AIndex) const {
  if (AIndex < 0 || AIndex >= NombreAttributs()) return nullptr;
  return (*FListeAttributs)[static_cast<size_t>(AIndex)].get();
}

// ---------------------------------------------------------------------------------------------

TDbXMLReader::TDbXMLReader(TBaseDbXML* ABase, TDbXMLReader* ALecteurParent, TypeClasseArticleDbXML AClasseArticle,
                           TTableDbXML* ATable)
    : FBaseDbXML(ABase), FTableDbXML(ATable), FLecteurParent(ALecteurParent), FClasseArticle(AClasseArticle) {
  // A child is created while its table element is being opened, so that element is already
  // counted: the depth starts at 1 and reaches 0 when the same element ends.
  if (FLecteurParent) {
    FLecteurXML = FLecteurParent->FLecteurXML;
    FProfondeurLecteur = 1;
  }
  if (FClasseArticle) {
    if (FClasseArticle->DeclarerNoeuds) FClasseArticle->DeclarerNoeuds(*this);
    if (FClasseArticle->DeclarerChamps) FClasseArticle->DeclarerChamps(*this);
  }
  // Has to follow the declarations: AjouterAssociation may set FNoeudRacine, and the parent's name
  // must replace it.
  if (FLecteurParent) MettreAJourNoeudRacine();
}

// Children are destroyed before this reader's own article is released, because they keep a bare
// pointer to this reader and their articles keep one to its current article.
TDbXMLReader::~TDbXMLReader() {
  while (!FLecteursFils.empty()) FLecteursFils.pop_back();
  FAssociations.clear();
  FNomsChamps.clear();
  FLecteurXML = nullptr;
  LibererArticleCourant();
}

// Duplicates are not refused: ChercherAssociation returns the first entry with a name, so a later
// one with the same name has no effect on the lookup.
void TDbXMLReader::AjouterAssociation(const String& ANom, TypeNoeud AType, TypeClasseArticleDbXML AArticle) {
  FAssociations.push_back({ANom, AType, AArticle});
  if (AType == TN_NoeudRacine) FNoeudRacine = ANom;
}

// Resets every name to empty, so it has to be called before the DeclarerChamp calls; calling it
// again drops the names already declared. A negative count is taken as 0.
void TDbXMLReader::DimensionnerChamps(Integer ANombre) { FNomsChamps.assign(static_cast<size_t>(std::max(ANombre, 0)), String()); }

void TDbXMLReader::DeclarerChamp(Integer AIndice, const String& ANom) {
  if (AIndice < 0 || AIndice >= static_cast<Integer>(FNomsChamps.size()))
    throw ERangeError(Format(u"DeclarerChamp : champ %d hors de [0, %d[", {AIndice, static_cast<Integer>(FNomsChamps.size())}));
  FNomsChamps[static_cast<size_t>(AIndice)] = ANom;
}

// FNoeudRacine keeps its old value here; MettreAJourNoeudRacine recomputes it once the new
// associations are in place.
void TDbXMLReader::ViderAssociations() {
  FAssociations.clear();
  FNomsChamps.clear();
}

// A child copies its parent's name. The first-level reader looks in its own associations and ends
// with an empty name when none is of the TN_NoeudRacine kind.
void TDbXMLReader::MettreAJourNoeudRacine() {
  if (FLecteurParent) {
    FNoeudRacine = FLecteurParent->FNoeudRacine;
    return;
  }
  FNoeudRacine.clear();
  for (const auto& A : FAssociations)
    if (A.FType == TN_NoeudRacine) {
      FNoeudRacine = A.FNom;
      return;
    }
}

TDbXMLReader* TDbXMLReader::Racine() {
  TDbXMLReader* R = this;
  while (R->FLecteurParent) R = R->FLecteurParent;
  return R;
}

// Erasing the entry destroys the child, as the list owns it. A reader that is not in the list is
// ignored.
void TDbXMLReader::RetirerFils(TDbXMLReader* AFils) {
  for (auto I = FLecteursFils.begin(); I != FLecteursFils.end(); ++I)
    if (I->get() == AFils) {
      FLecteursFils.erase(I);
      return;
    }
}

// Accepts a null error, so callers can pass the outcome of an operation without testing it.
void TDbXMLReader::Tracer(IErreurStatut* AErreur) {
  if (AErreur) FBaseDbXML->TracerErreur(AErreur);
}

// ---------------------------------------------------------------------------------------------
// Reading a file.

Integer TDbXMLReader::CompterNoeuds(const String& APath, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  TCompteurNoeudsBorne Compteur(FBaseDbXML->FBornes.FNombreMaxNoeuds, FBaseDbXML->GetFichePatience());
  FLecteurXML->putContentHandler(&Compteur);
  // The counter is a local object, so it is detached from the SAX reader on every way out,
  // exceptions included, before it goes out of scope.
  TAuFinal Retirer([&] { FLecteurXML->putContentHandler(nullptr); });
  try {
    // An interruption thrown by the counter is not caught here: it goes up to LireFichier, which
    // makes this call inside its own try block.
    FLecteurXML->ParseURL(APath);
  } catch (const ETropDeNoeuds&) {
    AErreur = TErreurStatut::Creer(Texte(STropDeNoeuds, {APath, TexteNombre(FBaseDbXML->FBornes.FNombreMaxNoeuds)}), KStatutRefus);
  } catch (const ESAXParseException&) {
    // A malformed file: the count is what comes before the fault, and the reading pass reads
    // the articles up to it, then fails at the same place.
  }
  // The count is kept in 64 bits and capped, so a very large bound cannot turn into a negative
  // progress maximum.
  return static_cast<Integer>(std::min<Int64>(Compteur.FNombre, std::numeric_limits<Integer>::max()));
}

void TDbXMLReader::LireFichier(const String& APath, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  String Message;
  FLecteurXML = TUtilitairesSAX::GetXMLReader(CVendeurSaxGenerique, Message);
  FBaseDbXML->FDateFichier = TFile::CreationTime(APath);
  // Without a SAX reader nothing can be parsed; the text filled in by GetXMLReader becomes the
  // error message.
  if (!FLecteurXML) {
    AErreur = TErreurStatut::Creer(Message, KStatutRefus);
    return;
  }
  IFichePatienceDbXML* Fiche = FBaseDbXML->GetFichePatience();
  const String Nom = NomFichier(APath);
  Fiche->SetPosition(0);
  Fiche->SetTitre(Texte(SOuvertureFichier, {Nom}));

  // What is not a regular file of a bounded size is refused before any parse.
  std::error_code Code;
  const std::filesystem::path Chemin(APath);
  if (!std::filesystem::is_regular_file(Chemin, Code)) {
    AErreur = TErreurStatut::Creer(Texte(SPasUnFichierDbXML, {APath}), KStatutRefus);
    FLecteurXML = nullptr;
    return;
  }
  const auto Taille = std::filesystem::file_size(Chemin, Code);
  // Code is tested first because file_size returns the largest unsigned value on failure, which
  // becomes -1 as an Int64 and would pass the comparison. A file of exactly the admitted size is
  // accepted.
  if (Code || static_cast<Int64>(Taille) > FBaseDbXML->FBornes.FTailleMaxFichier) {
    AErreur = TErreurStatut::Creer(Texte(SFichierTropGrand, {APath, TexteNombre(FBaseDbXML->FBornes.FTailleMaxFichier)}),
                                   KStatutRefus);
    FLecteurXML = nullptr;
    return;
  }

  // Declared before Fin so that it is destroyed after it: the error handler is detached from the
  // SAX reader while it still exists.
  auto Erreurs = CreerPossede<TGestionnaireErreurSax>();
  FLecteurXML->putErrorHandler(Erreurs.get());
  FFichier = APath;
  // Runs on every exit from here on, including the early return after a refused count. Child
  // readers go before the current article, which their own articles point to, and FRecepteur is
  // reset because it may designate one of those children.
  TAuFinal Fin([&] {
    FLecteurXML->putContentHandler(nullptr);
    FLecteurXML->putErrorHandler(nullptr);
    FLecteurXML = nullptr;
    // A parse that stopped midway leaves its child readers: their articles stay in the tables.
    while (!FLecteursFils.empty()) FLecteursFils.pop_back();
    LibererArticleCourant();
    FRecepteur = nullptr;
    FTexteNoeud.clear();
    FProfondeur = 0;
  });
  // The handlers for the interruption and for the overlong text come before the general one, which
  // would otherwise report both as a corrupted file.
  try {
    const Integer Nombre = CompterNoeuds(APath, AErreur);
    // A file refused by the count stops here, before the pass that creates articles.
    if (AErreur) return;
    Fiche->SetTitre(Texte(SLectureFichier, {Nom}));
    Fiche->SetMaximum(Nombre);
    // Set before the second parse so that the first events come to this reader; opening a table
    // moves it to a child.
    FRecepteur = this;
    FLecteurXML->putContentHandler(this);
    FLecteurXML->ParseURL(APath);
  } catch (const ELectureInterrompue&) {
    AErreur = TErreurStatut::Creer(Texte(SLectureInterrompue, {APath}), KStatutInterruption);
  } catch (const ETexteTropLong&) {
    AErreur = TErreurStatut::Creer(Texte(STexteTropLong, {APath, TexteNombre(Int64(CTexteMaxSax))}), KStatutRefus);
  } catch (const std::exception& E) {
    String Cause;
    // The fatal error recorded by the handler is preferred to the exception's own message. An
    // exception that is not an Exception leaves Cause empty, and then only the general message is
    // given.
    if (Erreurs->ErreurFatale())
      Cause = Erreurs->ErreurFatale()->Message();
    else if (auto* X = dynamic_cast<const Exception*>(&E))
      Cause = X->Message();
    // The parser's message names the file, the line and the column: it goes to the report.
    TRef<IErreurStatut> ErreurAnalyse = TErreurStatut::Creer(Cause, SE_Erreur | SE_Tracer);
    if (!Cause.empty()) FBaseDbXML->TracerErreur(ErreurAnalyse.get());
    AErreur = TErreurStatut::Creer(Texte(SFichierCorrompu, {Nom}), KStatutRefus);
    // The parser's message stays attached for whoever shows the error.
    if (!Cause.empty()) AErreur->AjouterResultat(ErreurAnalyse.get());
  }
  // The steps can fall short of the maximum, since the count includes all attributes while reading
  // advances only for those of elements that create an article; a successful read is therefore set
  // to the end explicitly.
  if (!AErreur) Fiche->SetPosition(Fiche->GetMaximum());
}

// ---------------------------------------------------------------------------------------------
// SAX events.

void TDbXMLReader::startElement(const String&, const String& ANomLocal, const String&, IAttributes& AAttributs) {
  (FRecepteur ? FRecepteur : this)->DebutElement(ANomLocal, AAttributs);
}

// Nothing may follow the call: FinElement can destroy the reader it runs on and change FRecepteur.
void TDbXMLReader::endElement(const String&, const String& ANomLocal, const String&) {
  (FRecepteur ? FRecepteur : this)->FinElement(ANomLocal);
}

void TDbXMLReader::characters(const String& ATexte) { (FRecepteur ? FRecepteur : this)->TexteRecu(ATexte); }

void TDbXMLReader::DebutElement(const String& ANomLocal, IAttributes& AAttributs) {
  ++FProfondeur;
  TNoeudXML Noeud(ANomLocal, String());
  const Integer N = AAttributs.getLength();
  for (Integer I = 0; I < N; ++I) {
    String NomAttribut = AAttributs.getLocalName(I);
    // A parser may give an empty local name when it does not process namespaces; the qualified
    // name then serves for the lookup.
    if (NomAttribut.empty()) NomAttribut = AAttributs.getQName(I);
    Noeud.AjouterAttribut(NomAttribut, AAttributs.getValue(I));
  }
  // Gathering restarts at each start tag, so text standing before a nested element does not end up
  // in that element's value.
  FTexteNoeud.clear();
  // The start may open a child reader, which then receives the following events; this
  // reader's depth still counts the element.
  TraiterNoeud(Noeud, false);
  if (FLecteurParent) ++FProfondeurLecteur;
}

void TDbXMLReader::FinElement(const String& ANomLocal) {
  --FProfondeur;
  FBaseDbXML->AvancerProgression();
  // Thrown here, the interruption leaves the parse and is turned into a status by LireFichier,
  // whose final block frees the open readers.
  if (FBaseDbXML->GetFichePatience()->EstInterrompu()) throw ELectureInterrompue();
  TDbXMLReader* Traitant = this;
  Boolean FinTable = false;
  if (FLecteurParent) {
    --FProfondeurLecteur;
    if (FProfondeurLecteur == 0) {
      // The element that ends is this reader's own table element: its parent handles it.
      Traitant = FLecteurParent;
      // The parent counted this element when it opened it, but its end arrives here, so the
      // parent's depth is lowered on its behalf. For a parent at depth 2 inside an article,
      // opening a nested table makes it 3 and this brings it back to 2. The first-level reader
      // keeps no such depth.
      if (FLecteurParent->FLecteurParent) --FLecteurParent->FProfondeurLecteur;
      FinTable = true;
    }
  }
  TNoeudXML Noeud(ANomLocal, FTexteNoeud);
  // At the end of a table the parent does the work because the table's name is declared in its
  // associations, not in the child's. This reader must still exist at that point: for
  // TN_NoeudTableArticle the parent completes the child's article.
  Traitant->TraiterNoeud(Noeud, true);
  FTexteNoeud.clear();
  if (FinTable) {
    TDbXMLReader* Parent = FLecteurParent;
    // The receiver is changed first: DefinirRecepteur climbs from this reader to the first-level
    // one, which is impossible once the reader has been removed.
    DefinirRecepteur(Parent);
    Parent->RetirerFils(this);  // frees this reader: nothing of it is touched after
  }
}

void TDbXMLReader::TexteRecu(const String& ATexte) {
  // Drops the indentation between elements. The parser may deliver one text in several pieces,
  // hence the appending below and a bound checked on the total before each addition.
  if (QueDesBlancs(ATexte)) return;
  if (FTexteNoeud.size() + ATexte.size() > CTexteMaxSax) throw ETexteTropLong();
  FTexteNoeud += ATexte;
}

// ---------------------------------------------------------------------------------------------
// Handling the nodes.

const TAssociationCleBaseDbXML* TDbXMLReader::ChercherAssociation(const String& ANom) const {
  for (const auto& A : FAssociations)
    if (A.FNom == ANom) return &A;
  return nullptr;
}

Integer TDbXMLReader::IndiceChamp(const String& ANom) const {
  // Field numbers that were dimensioned but not declared hold an empty name; without this test an
  // empty name would match the first of them.
  if (ANom.empty()) return -1;
  for (size_t I = 0; I < FNomsChamps.size(); ++I)
    if (FNomsChamps[I] == ANom) return static_cast<Integer>(I);
  return -1;
}

TypeNoeud TDbXMLReader::TypeDeNoeud(const TNoeudXML& ANoeud, const TAssociationCleBaseDbXML*& AAssociation) {
  // Associations are searched before fields, so a name declared as both is treated as an
  // association. An unknown name is reported and gives TN_Aucun, which TraiterNoeud ignores.
  AAssociation = ChercherAssociation(ANoeud.FNodeName);
  if (AAssociation) return AAssociation->FType;
  if (IndiceChamp(ANoeud.FNodeName) >= 0) return TN_NoeudChamp;
  if (FTableDbXML)
    FBaseDbXML->TracerLigne(KGenreTraceAvertissement,
                            Texte(STableNoeudNonConnu, {FTableDbXML->NomClasseArticle(), ANoeud.FNodeName}), false);
  else
    FBaseDbXML->TracerLigne(KGenreTraceAvertissement, Texte(SNoeudNonConnu, {ANoeud.FNodeName}), false);
  return TN_Aucun;
}

void TDbXMLReader::TraiterNoeud(TNoeudXML& ANoeud, Boolean AFin) {
  // The kind, without the warning of an unknown name at the end: it is written once per
  // occurrence, at the start.
  const TAssociationCleBaseDbXML* Association = nullptr;
  TypeNoeud Genre = TN_Aucun;
  if (AFin) {
    Association = ChercherAssociation(ANoeud.FNodeName);
    Genre = Association ? Association->FType : IndiceChamp(ANoeud.FNodeName) >= 0 ? TN_NoeudChamp : TN_Aucun;
  } else {
    Genre = TypeDeNoeud(ANoeud, Association);
  }
  TRef<IErreurStatut> Erreur;
  switch (Genre) {
    case TN_NoeudTable:
      // Only the start matters for a plain table: its articles have their own elements, and
      // FinElement removes the child reader when the table ends.
      if (!AFin) OuvrirTable(ANoeud, Association->FArticleDbXML, Erreur);
      break;
    case TN_NoeudArticle:
      if (!AFin) {
        CreerArticle(ANoeud, Erreur);
      } else if (FArticleCourant) {
        // Completion comes before the release, since TerminerLecture works on the article that the
        // release gives up.
        TerminerArticle(Erreur);
        LibererArticleCourant();
      }
      break;
    case TN_NoeudChamp:
      // A field is assigned at its end, the first moment its text is complete.
      if (AFin) AffecterChamp(ANoeud, Erreur);
      break;
    case TN_NoeudTableArticle:
      if (!AFin) {
        // One element is both the table and its single article: the child reader is opened and
        // creates the article at once, and the end completes it through the parent. If the table
        // could not be opened there is no child, and the end does nothing.
        OuvrirTableEtArticle(ANoeud, Association->FArticleDbXML, Erreur);
      } else if (TDbXMLReader* Fils = PremierLecteurFils()) {
        Fils->TerminerArticle(Erreur);
        Fils->LibererArticleCourant();
      }
      break;
    // Known kinds without an action, such as the document element, pass through here silently;
    // their nested elements are handled by the same reader.
    default:
      break;
  }
  // Whatever went wrong on this node is reported and the parse continues with the next event.
  Tracer(Erreur.get());
}

void TDbXMLReader::OuvrirTable(TNoeudXML& ANoeud, TypeClasseArticleDbXML AClasseArticle, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  TTableDbXML* Table = FBaseDbXML->TableDeClasse(AClasseArticle);
  if (!Table) {
    const String Message = Texte(STableNonOuverte, {ANoeud.FNodeName});
    FBaseDbXML->TracerLigne(KGenreTraceErreur, Message, false);
    AErreur = TErreurStatut::Creer(Message, SE_Erreur | SE_Tracer);
    return;
  }
  // Only a reader without a table of its own announces the table; nested tables, which recur with
  // each article, are left out of the report.
  if (!FTableDbXML) FBaseDbXML->TracerLigne(KGenreTraceNormal, Texte(SLectureDonnees, {ANoeud.FNodeName}), true);
  // The constructor runs the declarations of the article class, so the child knows its names
  // before it receives an event.
  FLecteursFils.push_back(std::make_unique<TDbXMLReader>(FBaseDbXML, this, AClasseArticle, Table));
  DefinirRecepteur(FLecteursFils.back().get());
}

void TDbXMLReader::OuvrirTableEtArticle(TNoeudXML& ANoeud, TypeClasseArticleDbXML AClasseArticle,
                                        TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  TTableDbXML* Table = FBaseDbXML->TableDeClasse(AClasseArticle);
  if (!Table) {
    const String Message = Texte(STableNonOuverte, {ANoeud.FNodeName});
    FBaseDbXML->TracerLigne(KGenreTraceErreur, Message, false);
    AErreur = TErreurStatut::Creer(Message, SE_Erreur | SE_Tracer);
    return;
  }
  FLecteursFils.push_back(std::make_unique<TDbXMLReader>(FBaseDbXML, this, AClasseArticle, Table));
  TDbXMLReader* Fils = FLecteursFils.back().get();
  // The element's attributes are resolved by the child, against the field names of its own class,
  // and not by this reader.
  Fils->CreerArticle(ANoeud, AErreur);
  // Done even when the article could not be created: the child has to receive the end of its
  // element for its depth to reach 0 and for it to be removed.
  DefinirRecepteur(Fils);
}

void TDbXMLReader::CreerArticle(TNoeudXML& ANoeud, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (!FTableDbXML) return;
  // An article still open is released first, so a reader holds at most one at a time.
  LibererArticleCourant();
  TTableDeTransitoires* Transitoires = TGestionnaireTablesTransitoires::TableDeTransitoires(FTableDbXML->ClasseArticle());
  TRef<TArticle> Objet = Transitoires->CreerArticle(nullptr, KIndiceArticleNul);
  auto* Article = dynamic_cast<TArticleDbXML*>(Objet.get());
  if (!Article) {
    if (Objet) Objet->LibererTransitoire();
    AErreur = TErreurStatut::Creer(Texte(SErreurBaseLecteur), SE_Erreur);
    return;
  }
  FArticleCourant = TRef<TArticleDbXML>(Article);
  // A bare pointer to the article open in the parent reader, or null when there is none; the
  // parent's article has to outlive this one.
  Article->FArticleParent = FLecteurParent ? FLecteurParent->FArticleCourant.get() : nullptr;
  Article->FBaseDbXML = FBaseDbXML;
  // The link to the parent is made before Creer, and a failure stops there, so no row is created
  // for an article that could not be linked.
  Article->LierAuParent(AErreur);
  if (AErreur) return;
  Article->SetNoeudRacine(FNoeudRacine);
  TRef<IErreur> ErreurNoyau;
  // The row is created before the attributes are read because AffecterChamp saves each value with
  // Modifier.
  if (!Article->Creer(FTableDbXML, ErreurNoyau)) {
    AErreur = TErreurStatut::Creer(Texte(SErreurBaseLecteur), SE_Erreur);
    return;
  }
  for (Integer I = 0; I < ANoeud.NombreAttributs(); ++I) {
    FBaseDbXML->AvancerProgression();
    TNoeudXML* Attribut = ANoeud.Attribut(I);
    const TAssociationCleBaseDbXML* Association = nullptr;
    // Each attribute has its own error, so one bad value is reported without preventing the
    // following ones from being assigned.
    TRef<IErreurStatut> Erreur;
    if (TypeDeNoeud(*Attribut, Association) == TN_NoeudChamp)
      AffecterChamp(*Attribut, Erreur);
    else
      FBaseDbXML->TracerLigne(KGenreTraceAvertissement, Texte(SAttributNonGere, {Attribut->FNodeName}), false);
    Tracer(Erreur.get());
  }
}

void TDbXMLReader::AffecterChamp(TNoeudXML& ANoeud, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (!FArticleCourant) return;  // a field met while no article is open
  const Integer Indice = IndiceChamp(ANoeud.FNodeName);
  if (Indice < 0) return;
  // The article class interprets the text for the field number; a failed conversion returns before
  // Modifier, so that value is not saved.
  FArticleCourant->Convertir(Indice, String(Trim(ANoeud.FText)), AErreur);
  if (AErreur) return;
  TRef<IErreur> ErreurNoyau;
  if (!FArticleCourant->Modifier(ErreurNoyau)) AErreur = TErreurStatut::Creer(Texte(SErreurBaseLecteur), SE_Erreur);
}

void TDbXMLReader::TerminerArticle(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (FArticleCourant) FArticleCourant->TerminerLecture(AErreur);
}

// Can be called repeatedly: the reference is cleared after the release, and a reader without an
// article does nothing.
void TDbXMLReader::LibererArticleCourant() {
  if (!FArticleCourant) return;
  FArticleCourant->LibererTransitoire();
  FArticleCourant = nullptr;
}

}  // namespace qv
