/*
 * Runs an import without keeping its result and records, for each source line read, what would
 * happen to each value. LancerApercuImport marks the real import as simulating, resets the view,
 * checks the field correspondence, then lets a shadow import read the source. For each line the
 * shadow stores the raw texts as a new row in the view, then pushes them through the real import's
 * fields and checks. Faults come back as codes and exceptions to the view's handlers, which write
 * a status and a French message into a cell, or into cell 0 when the whole line is concerned. The
 * view is the shared state: its column map, rows and correspondence counters belong to one run, so
 * InitSimulation has to come before anything that fills them.
 */
#include "imports/engine/ImportExportSimulation.h"

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/Format.h"
#include "core/base/ResourceString.h"
#include "core/config/SauvegardeurProprietes.h"

namespace qv {

namespace {

// The %s and %d slots of these texts are filled in order from the list given to Texte, so moving a
// slot here means reordering the arguments in HandlerErreurImportSimulation. Some slots take a
// line break rather than a value: in SValeurHorsBornes the four are the value, the break, the
// minimum and the maximum.
QV_RESOURCESTRING(SFiltreTexte, u"Fichier texte (*.txt) |*.txt|")
QV_RESOURCESTRING(SFiltreAutreTexte, u"Autre format texte |*.*|")
QV_RESOURCESTRING(SChampObligatoireVide, u"Le champ obligatoire \"%s\" est vide")
QV_RESOURCESTRING(SChampsComplementaires, u"Champ(s) complémentaire(s) \"%s\" manquant(s) ou vide(s)")
QV_RESOURCESTRING(SProblemeCorrespondance, u"Problème de correspondance")
QV_RESOURCESTRING(SErreurNonRepertoriee, u"Erreur non répertoriée. La ligne sera ignorée")
QV_RESOURCESTRING(SValeurTropLongue, u"La valeur \"%s\" est trop longue (%d caractères pour %d caractères maximum)")
QV_RESOURCESTRING(SValeurTropCourte, u"La valeur \"%s\" n'est pas assez longue (%d caractères pour %d caractères minimum)")
QV_RESOURCESTRING(SValeurHorsBornes,
                  u"La valeur \"%s\" est hors bornes.%sElle doit être supérieure ou égale à %s et inférieure ou égale à %s.")
QV_RESOURCESTRING(SChampVideDefaut, u"Le champ est vide et sera remplacé par la valeur par défaut")
QV_RESOURCESTRING(SValeurEnumeree, u"La valeur doit appartenir à la liste de valeurs suivantes : %s %s")
QV_RESOURCESTRING(SDureeIncorrecte, u"La valeur \"%s\" ne peut être convertie en durée.%sExemples corrects : 1%s15 pour 75 minutes "
                                    u"ou 1%s25 pour 75 minutes.")
QV_RESOURCESTRING(SDureePasHoraire, u"La durée doit être un multiple du pas horaire %s")
QV_RESOURCESTRING(SFormatDate, u"Le format de date est incorrect.%sExemple correct : %s")
QV_RESOURCESTRING(SFormatEntier, u"La valeur \"%s\" n'est pas un nombre entier valide.")
QV_RESOURCESTRING(SFormatDouble, u"La valeur \"%s\" n'est pas un nombre réel valide.")
QV_RESOURCESTRING(SEspacesSupprimes, u"Les espaces présents au début ou à la fin seront supprimés.%s\"%s\" devient \"%s\"")
QV_RESOURCESTRING(SChampObligatoireNonSpecifie, u"Le champ obligatoire %s n'est pas spécifié")
QV_RESOURCESTRING(SChampsObligatoiresNonSpecifies, u"Les champs obligatoires %s ne sont pas spécifiés")

constexpr StringView CleAvecEntete = u"AVECENTETE";
constexpr StringView CleLignesEntete = u"LIGNESENTETE";
constexpr StringView CleSeparateur = u"SEPARATEUR";
constexpr StringView CleToutVoir = u"TOUTVOIR";

// Used by LireOptions when the tree does not ask for every line.
constexpr Integer LignesApercuParDefaut = 10;
// A header longer than this is not a header: the tree is read from a file.
constexpr Integer LignesEnteteMax = 1000;

// The map of columns is both filled and searched through this function, so names that differ only
// by case reach the same column. A lookup that skipped it would miss.
String Cle(StringView AChampSource) { return MajusculesFr(AChampSource); }

// Picks between Affecter and Ajouter according to whether the key is already there, so that
// options can be written again over a tree that holds an earlier save. AValeur is moved in just
// one of the two branches.
void Ecrire(TProprietes& AProprietes, StringView ACle, TProprietes::TypeValeurProp AValeur) {
  if (AProprietes.ProprieteExiste(ACle))
    AProprietes.Affecter(ACle, std::move(AValeur));
  else
    AProprietes.Ajouter(ACle, std::move(AValeur));
}

// The value a trimming exception names, without the quotes it may carry.
String SansGuillemets(const String& AValeur) {
  // The size test keeps a lone quote whole: it is both front and back, and there would be nothing
  // to cut between them. Only one pair is removed, and the spaces inside it stay.
  if (AValeur.size() >= 2 && AValeur.front() == u'"' && AValeur.back() == u'"') return AValeur.substr(1, AValeur.size() - 2);
  return AValeur;
}

}  // namespace

// ---- One line ----------------------------------------------------------------------------------

TInfosVisualisationLigne::TInfosVisualisationLigne(Integer ANbCol) : FTableau(static_cast<size_t>(std::max(ANbCol, 0) + 1)) {}

void TInfosVisualisationLigne::SetInfosAt(Integer APosition, const TypeInfosVisualisationCellule& AInfos) {
  if (Dedans(APosition)) FTableau[static_cast<size_t>(APosition)] = AInfos;
}

// Leaves Valeur alone, so the raw text put there by NouvelleLigne is still displayed next to the
// fault found later. A second call on the same cell replaces the first status and message.
void TInfosVisualisationLigne::UpdateInfosAt(Integer APosition, TypeSolutionErreurImportation ASolution, StringView AMessage) {
  if (!Dedans(APosition)) return;
  TypeInfosVisualisationCellule& C = FTableau[static_cast<size_t>(APosition)];
  C.Solution = ASolution;
  C.StrMessage = String(AMessage);
}

TypeSolutionErreurImportation TInfosVisualisationLigne::GetSolutionAt(Integer APosition) const {
  return Dedans(APosition) ? FTableau[static_cast<size_t>(APosition)].Solution : SEI_OK;
}

String TInfosVisualisationLigne::GetMessageAt(Integer APosition) const {
  return Dedans(APosition) ? FTableau[static_cast<size_t>(APosition)].StrMessage : String();
}

String TInfosVisualisationLigne::GetValeurAt(Integer APosition) const {
  return Dedans(APosition) ? FTableau[static_cast<size_t>(APosition)].Valeur : String();
}

// ---- The view ----------------------------------------------------------------------------------

TViewImportSimulation::TViewImportSimulation(TypeSourceImport ATypeSource)
    : FTypeSource(ATypeSource), FOptionsFormat(std::make_unique<TOptionsFormatImportExport>()) {
  // For the other kinds FViewSource stays null, and that null is what makes InitSourceImport,
  // LireOptions and EcrireOptions return at once.
  if (ATypeSource == tsiTexteAvecSeparateur || ATypeSource == tsiClipboard) FViewSource = std::make_unique<TViewSourceImportTxt>();
}

String TViewImportSimulation::GetExtensionSource() const {
  return FTypeSource == tsiTexteAvecSeparateur ? String(u"txt") : String();
}

String TViewImportSimulation::GetFiltreSource() const {
  // Each part ends with a bar, which is why the two can simply be joined into one filter.
  return FTypeSource == tsiTexteAvecSeparateur ? Texte(SFiltreTexte) + Texte(SFiltreAutreTexte) : String();
}

// Only the pointer is kept, and nothing is read until InitSourceImport.
void TViewImportSimulation::SetFichier(TStream* AStream, String ANomFichier) {
  FStream = AStream;
  FNomFichier = std::move(ANomFichier);
}

std::unique_ptr<TSourceImport> TViewImportSimulation::InitSourceImport(Boolean AEnSimulation) {
  if (!FViewSource) return nullptr;
  const TViewSourceImportTxt& V = *FViewSource;
  // The line count applies only with a header: a setting of 3 skips 3 lines when FAvecEntete is
  // true and 0 when it is false, while the 3 itself stays stored for later.
  const Integer AIgnorer = V.FAvecEntete ? V.FNePasImporterXPremieresLignes : 0;
  std::unique_ptr<TSourceImportTxt> Source;
  if (FTypeSource == tsiTexteAvecSeparateur) {
    if (!FStream) return nullptr;
    // The same stream serves several sources in turn, for instance a preview and then the full
    // import, so each one has to start again from the beginning.
    FStream->SetPosition(0);
    Source = std::make_unique<TSourceImportTxt>(*FStream, V.FSeparateurChamps, AIgnorer, FOptionsFormat.get(),
                                                FEncodage ? FEncodage : &TEncoding::ANSI(), FNomFichier);
  } else {
    Source = std::make_unique<TSourceImportClipboard>(FTexte, V.FSeparateurChamps, AIgnorer, FOptionsFormat.get());
  }
  // -1 stands for no limit. A preview can carry it too, when LireOptions found that every line is
  // to be shown.
  Source->FNombreTuple = AEnSimulation ? V.FNombreLignesASimuler : -1;
  // A bare pointer is stored just before ownership goes to the caller, and the next call
  // overwrites it. Once the caller frees the source, FSource must not be followed.
  FViewSource->FSource = Source.get();
  return Source;
}

void TViewImportSimulation::LireOptions(const TProprietes& AProprietes) {
  if (!FViewSource) return;
  TViewSourceImportTxt& V = *FViewSource;
  V.FAvecEntete = AProprietes.Get(CleAvecEntete, Boolean(true));
  const Integer Lignes = AProprietes.Get(CleLignesEntete, Integer(1));
  // Zero is accepted and means that no line is skipped; -1 or 1001 falls back to 1.
  V.FNePasImporterXPremieresLignes = Lignes >= 0 && Lignes <= LignesEnteteMax ? Lignes : 1;
  // The separator is stored as a character code. 59 gives a semicolon, whereas 0, 13, 10, a
  // surrogate such as 0xD800 or anything above 0xFFFF gives the tab, 9. The range test has to come
  // before the cast to WideChar below, which would cut a larger number down to some other
  // character.
  const Integer Code = AProprietes.Get(CleSeparateur, Integer(9));
  // A separator is one UTF-16 unit that does not end a line.
  const Boolean CodeValide = Code > 0 && Code <= 0xFFFF && Code != u'\r' && Code != u'\n' && (Code < 0xD800 || Code > 0xDFFF);
  V.FSeparateurChamps = static_cast<WideChar>(CodeValide ? Code : 9);
  V.FNombreLignesASimuler = AProprietes.Get(CleToutVoir, Boolean(false)) ? -1 : LignesApercuParDefaut;
}

// Writes what LireOptions reads, under the same four keys. The line limit is saved only as a yes
// or no: -1 is stored as true, and any other count is stored as false and comes back as 10.
void TViewImportSimulation::EcrireOptions(TProprietes& AProprietes) const {
  if (!FViewSource) return;
  const TViewSourceImportTxt& V = *FViewSource;
  Ecrire(AProprietes, CleAvecEntete, TProprietes::TypeValeurProp::DepuisBoolean(V.FAvecEntete));
  Ecrire(AProprietes, CleLignesEntete, TProprietes::TypeValeurProp::DepuisInteger(V.FNePasImporterXPremieresLignes));
  Ecrire(AProprietes, CleSeparateur, TProprietes::TypeValeurProp::DepuisInteger(static_cast<Integer>(V.FSeparateurChamps)));
  Ecrire(AProprietes, CleToutVoir, TProprietes::TypeValeurProp::DepuisBoolean(V.FNombreLignesASimuler == -1));
}

// Stream, text, encoding, options and table view are kept; only the results of the last run go.
// Clearing the rows frees them, so pointers obtained from GetLigne before this call are no longer
// valid. The map is dropped because the next run may have other columns.
void TViewImportSimulation::InitSimulation(TCorrespondanceImport* ACorres) {
  FCorrespondance = ACorres;
  FOrdreInfos.reset();
  FListInfosVisualisation.clear();
  FNbChampsObligatoiresManquants = 0;
  FErreursCorrespondance = false;
  FMsgErreurCorrespondance.clear();
}

Integer TViewImportSimulation::GetNbColonnes() const {
  return FListInfosVisualisation.empty() ? 0 : FListInfosVisualisation.front()->GetNbColonnes();
}

const TInfosVisualisationLigne* TViewImportSimulation::GetLigne(Integer ARow) const {
  if (ARow < 0 || ARow >= GetNbLignes()) return nullptr;
  return FListInfosVisualisation[static_cast<size_t>(ARow)].get();
}

TInfosVisualisationLigne* TViewImportSimulation::Ligne(Integer ARow) {
  if (ARow < 0 || ARow >= GetNbLignes()) return nullptr;
  return FListInfosVisualisation[static_cast<size_t>(ARow)].get();
}

// Each row is allocated on its own, so a pointer to an earlier row stays valid when the vector
// grows.
Integer TViewImportSimulation::AjouterLigne(Integer ANbCol) {
  FListInfosVisualisation.push_back(std::make_unique<TInfosVisualisationLigne>(ANbCol));
  return GetNbLignes() - 1;
}

Integer TViewImportSimulation::PositionColonne(StringView AChampSource) const {
  if (!FOrdreInfos) return -1;
  const auto I = FOrdreInfos->find(Cle(AChampSource));
  return I == FOrdreInfos->end() ? -1 : I->second;
}

// The outputs are reset first, so that every early return leaves an empty text, SEI_OK and an
// empty message. Rows count from 1 here but from 0 in SetInfosChamp: ARow 1 reads the row that
// SetInfosChamp calls 0.
void TViewImportSimulation::GetInfosChamp(StringView AChampSource, Integer ARow, String& AValeur,
                                          TypeSolutionErreurImportation& ASolution, String* APtrMessage) const {
  AValeur.clear();
  ASolution = SEI_OK;
  if (APtrMessage) APtrMessage->clear();
  if (!FOrdreInfos) return;
  const Integer P = std::max(PositionColonne(AChampSource), 0);
  const TInfosVisualisationLigne* L = GetLigne(ARow - 1);
  if (!L) return;
  AValeur = L->GetValeurAt(P + 1);
  // A status on the line wins over that of the cell, and the message is taken from the same place
  // so that the two agree. The text is still the cell's own: on a refused line each column shows
  // its value with the line's reason.
  const Integer Cellule = L->GetSolutionAt(0) != SEI_OK ? 0 : P + 1;
  ASolution = L->GetSolutionAt(Cellule);
  if (APtrMessage) *APtrMessage = L->GetMessageAt(Cellule);
}

void TViewImportSimulation::SetInfosChamp(StringView AChampSource, Integer ARow, TypeSolutionErreurImportation ASolution,
                                          StringView AMessage) {
  TInfosVisualisationLigne* L = Ligne(ARow);
  if (!L) return;
  Integer Cellule = 0;
  if (!AChampSource.empty()) {
    const Integer P = PositionColonne(AChampSource);
    // Without this return an unknown column would give -1 + 1 = 0, the line's own cell, and a
    // fault on one column would mark the whole line.
    if (P < 0) return;
    Cellule = P + 1;
  }
  L->UpdateInfosAt(Cellule, ASolution, AMessage);
}

// An empty label counts as no label, so messages name the field by its path rather than by
// nothing.
String TViewImportSimulation::LibelleChemin(StringView APath) const {
  String L = FViewTable ? FViewTable->GetLibelleChampParNom(APath, true) : String();
  return L.empty() ? String(APath) : L;
}

// A null sender, or one that is not a field, gives an empty string.
String TViewImportSimulation::LibelleChamp(const TObjetImportExport* AChamp) const {
  const auto* C = dynamic_cast<const TChampImportExport*>(AChamp);
  return C ? LibelleChemin(C->GetPath()) : String();
}

// Runs during ValiderCorrespondance, before any row exists, so it can only accumulate.
// ValiderEtTransfererImport puts the outcome on the rows at the end of the run. Only a missing
// mandatory field is counted and named, but every code raises FErreursCorrespondance. Two missing
// fields labelled A and B leave a count of 2 and the text "A", "B" with its quotes.
void TViewImportSimulation::HandlerErreurImportCorrespondance(TypeCodeValidationImportExport ACode, TObjetImportExport* ASender,
                                                              const EExceptionImportExport*, Integer, const TStringDynArray&) {
  if (ACode == CVIE_ChampObligatoire && dynamic_cast<const TChampImportExport*>(ASender)) {
    ++FNbChampsObligatoiresManquants;
    if (!FMsgErreurCorrespondance.empty()) FMsgErreurCorrespondance += u", ";
    FMsgErreurCorrespondance += u"\"" + LibelleChamp(ASender) + u"\"";
  }
  FErreursCorrespondance = true;
}

// Works in two stages: the switch settles the codes that speak for themselves, and
// CVIE_StatutChamp goes on to the second part, where the type of the exception decides the text.
// ValiderTuple passes the row index as ANumeroTuple, which is what SetInfosChamp expects.
void TViewImportSimulation::HandlerErreurImportSimulation(TypeCodeValidationImportExport ACode, TObjetImportExport* ASender,
                                                          const EExceptionImportExport* AExcept, Integer ANumeroTuple,
                                                          const TStringDynArray& AListeChamps) {
  const Integer Row = ANumeroTuple;
  // The cell of the source column the real correspondence feeds the sender from (the line's own
  // when none).
  const auto* Champ = dynamic_cast<const TChampImportExport*>(ASender);
  // An empty name sends Cellule to cell 0. That is what happens when ValiderTuple reports a fault
  // of the whole line with a null sender.
  const String Source = FCorrespondance && Champ ? FCorrespondance->ChampSourceOf(Champ) : String();
  const auto Cellule = [&](TypeSolutionErreurImportation S, StringView M) { SetInfosChamp(Source, Row, S, M); };
  const auto LaLigne = [&](TypeSolutionErreurImportation S, StringView M) { SetInfosChamp(StringView(), Row, S, M); };
  switch (ACode) {
    case CVIE_ChampObligatoire:
      LaLigne(SEI_PasDeSolution, Texte(SChampObligatoireVide, {LibelleChamp(ASender)}));
      return;
    case CVIE_ChampsComplementaires: {
      String Liste;
      // The list holds field paths; they are turned into labels here so that the message uses the
      // same names as the other texts.
      for (const String& P : AListeChamps) Liste += (Liste.empty() ? u"" : u", ") + LibelleChemin(P);
      Cellule(SEI_AIgnorer, Texte(SChampsComplementaires, {Liste}));
      return;
    }
    case CVIE_ChampObligatoireComposite:
      Cellule(SEI_AIgnorer, Texte(SChampObligatoireVide, {LibelleChamp(ASender)}));
      return;
    case CVIE_StatutChamp:
      break;
    case CVIE_Correspondance:
      LaLigne(SEI_PasDeSolution, Texte(SProblemeCorrespondance));
      return;
    case CVIE_ImportTuple:
    case CVIE_ChampsObligatoiresTuple:
    case CVIE_TupleRefuse:
      LaLigne(SEI_PasDeSolution, StringView());
      return;
    default:
      LaLigne(SEI_PasDeSolution, Texte(SErreurNonRepertoriee));
      return;
  }
  if (!AExcept) return;
  const auto* Statut = dynamic_cast<const EExceptionImportStatut*>(AExcept);
  // An exception of another type carries no solution of its own, so the line is refused with the
  // exception's own message.
  if (!Statut) {
    LaLigne(SEI_PasDeSolution, AExcept->Message());
    return;
  }
  // The exception brings its solution with it; the tests below choose only the wording and whether
  // the cell or the line is marked.
  const TypeSolutionErreurImportation S = Statut->FSolution;
  const String& V = Statut->FValeur;
  const String Saut(SautLigneImport);
  // The conventions shape the examples shown to the user, the decimal separator in the duration
  // text and today's date in the date text, so that they match the format the import is set to.
  const TConventionsImport Conventions = FOptionsFormat ? FOptionsFormat->FConventions : TConventionsImport{};
  // A status type not named in this chain still ends up somewhere: below SEI_PasDeSolution it
  // marks the cell, from there on it marks the line, with the exception's message in both cases.
  // This relies on the order of the enumeration's values.
  if (const auto* E = dynamic_cast<const EExceptionImportExportChaineTropLongue*>(Statut))
    Cellule(S, Texte(SValeurTropLongue, {V, static_cast<Integer>(V.size()), E->FLongueurMax}));
  else if (const auto* E = dynamic_cast<const EExceptionImportExportChaineTropCourte*>(Statut))
    Cellule(S, Texte(SValeurTropCourte, {V, static_cast<Integer>(V.size()), E->FLongueurMin}));
  else if (const auto* E = dynamic_cast<const EExceptionImportExportHorsBornes*>(Statut))
    Cellule(S, Texte(SValeurHorsBornes, {V, Saut, E->FValMin, E->FValMax}));
  else if (dynamic_cast<const EExceptionImportExportChaineObligatoireVide*>(Statut))
    LaLigne(S, Texte(SChampObligatoireVide, {LibelleChamp(ASender)}));
  else if (dynamic_cast<const EExceptionImportExportChaineVide*>(Statut))
    Cellule(S, Texte(SChampVideDefaut));
  else if (dynamic_cast<const EExceptionImportExportEnumere*>(Statut))
    Cellule(S, Texte(SValeurEnumeree, {Saut, V}));
  else if (dynamic_cast<const EExceptionImportExportDureeIncorrecte*>(Statut))
    Cellule(S, Texte(SDureeIncorrecte, {V, Saut, u"h", String(1, Conventions.FSeparateurDecimal)}));
  else if (const auto* E = dynamic_cast<const EExceptionImportExportDureeMultiplePasHoraire*>(Statut))
    Cellule(S, Texte(SDureePasHoraire, {E->FPasHoraire}));
  else if (dynamic_cast<const EExceptionImportExportFormatDate*>(Statut))
    Cellule(S, Texte(SFormatDate, {Saut, DateEnTexteImport(Date(), Conventions)}));
  else if (dynamic_cast<const EExceptionImportExportFormatEntier*>(Statut))
    Cellule(S, Texte(SFormatEntier, {V}));
  else if (dynamic_cast<const EExceptionImportExportFormatDouble*>(Statut))
    Cellule(S, Texte(SFormatDouble, {V}));
  else if (dynamic_cast<const EExceptionImportExportTrim*>(Statut)) {
    // The quotes have to go before trimming, since they would shield the spaces. For the value "
    // ab " held in quotes, Brute is ab with a space on each side, and the message says that it
    // becomes ab.
    const String Brute = SansGuillemets(V);
    Cellule(S, Texte(SEspacesSupprimes, {Saut, Brute, String(Trim(Brute))}));
  } else if (S < SEI_PasDeSolution)
    Cellule(S, Statut->Message());
  else
    LaLigne(S, Statut->Message());
}

// The returned function captures this view by pointer and must not outlive it. The call inside is
// virtual, so a derived view's override is the one that runs.
TypeHandlerImportExport TViewImportSimulation::HandlerCorrespondance() {
  return [this](TypeCodeValidationImportExport ACode, TObjetImportExport* ASender, const EExceptionImportExport* AExcept,
                Integer ANumero, const TStringDynArray& AListe) {
    HandlerErreurImportCorrespondance(ACode, ASender, AExcept, ANumero, AListe);
  };
}

TypeHandlerImportExport TViewImportSimulation::HandlerSimulation() {
  return [this](TypeCodeValidationImportExport ACode, TObjetImportExport* ASender, const EExceptionImportExport* AExcept,
                Integer ANumero, const TStringDynArray& AListe) {
    HandlerErreurImportSimulation(ACode, ASender, AExcept, ANumero, AListe);
  };
}

// ---- The shadow import -------------------------------------------------------------------------

TImportSimulation::TImportSimulation(TImport* AImportASimuler, TCorrespondanceImport* ACorrespondance)
    : FImportASimuler(AImportASimuler), FCorrespondance(ACorrespondance), FCorrespondanceSimu(std::make_unique<TCorrespondanceImport>(true)) {}

// The source fields are declared in the order of the real correspondence, which fixes the order of
// the preview's columns. Each string field is tied to the column of the same name in
// FCorrespondanceSimu, so the shadow receives the text of every source column, including those
// that feed no real field.
void TImportSimulation::DeclarerChamps() {
  if (!FCorrespondance) return;
  for (Integer I = 0; I < FCorrespondance->NbChampsSources(); ++I) {
    const String Nom = FCorrespondance->GetChampSource(I);
    // NouvelleLigne and ValiderTuple cast the fields to this type without a check, so no other
    // type may be added here.
    auto* Champ = new TChampImportString(Nom, false);
    // The raw text as read: neither trimmed nor bounded.
    Champ->FTrim = false;
    AjouterChamp(Champ);
    FCorrespondanceSimu->Associer(Nom, Champ);
  }
}

Integer TImportSimulation::LancerImportSimulation(TSourceImport& ASource, TViewImportSimulation& AViewSource,
                                                  const TypeHandlerImportExport& AHandlerErreur) {
  // Options and view are set before LancerImport because ValiderTuple, called back during the
  // reading, uses both.
  FOptions = ASource.GetOptionsFormat();
  FViewSimulation = &AViewSource;
  // The source's column names, which it takes from its first line.
  if (ASource.GetNbChampsSources() == 0) {
    // The correspondence built here is thrown away; the call is made for its effect on the source,
    // which then knows its column names.
    std::unique_ptr<TCorrespondanceImport> Noms;
    ASource.InitialiserCorrespondance(Noms);
  }
  // A line that cannot be read is shown, at line level, with the reason.
  const TypeHandlerImportExport Handler = [&](TypeCodeValidationImportExport ACode, TObjetImportExport* ASender,
                                              const EExceptionImportExport* AExcept, Integer ANumero,
                                              const TStringDynArray& AListe) {
    // This code is dealt with here because it needs a row of its own to carry the message; the
    // view's handler can only mark rows that already exist. Every other code is passed on
    // unchanged.
    if (ACode == CVIE_ImportTuple) {
      const Integer Row = NouvelleLigne();
      FViewSimulation->SetInfosChamp(StringView(), Row, SEI_PasDeSolution, AExcept ? AExcept->Message() : String());
      return;
    }
    if (AHandlerErreur) AHandlerErreur(ACode, ASender, AExcept, ANumero, AListe);
  };
  // The engine works on the shadow's correspondence, so reading fills the string fields. The real
  // one is used only inside ValiderTuple.
  return LancerImport(ASource, *FCorrespondanceSimu, Handler);
}

// The shadow has nothing of its own to prepare, and hands the call to the real import with the
// correspondence it was given.
void TImportSimulation::InitialiserImport(TCorrespondanceImport& ACorrespondance) {
  if (FImportASimuler) FImportASimuler->InitialiserImport(ACorrespondance);
}

Integer TImportSimulation::NouvelleLigne() {
  const Integer NbCol = GetNbChamps();
  // InitSimulation emptied the map, so it is built once per run, by whichever line comes first,
  // readable or not. If two names differ only by case, emplace keeps the position of the first.
  if (!FViewSimulation->FOrdreInfos) {
    FViewSimulation->FOrdreInfos.emplace();
    for (Integer I = 0; I < NbCol; ++I) FViewSimulation->FOrdreInfos->emplace(Cle(GetChamp(I)->Nom()), I);
  }
  const Integer Row = FViewSimulation->AjouterLigne(NbCol);
  // Cannot be null: Row was appended just above.
  TInfosVisualisationLigne* L = FViewSimulation->Ligne(Row);
  L->SetInfosAt(0, TypeInfosVisualisationCellule{});
  for (Integer I = 0; I < NbCol; ++I)
    L->SetInfosAt(I + 1, TypeInfosVisualisationCellule{static_cast<TChampImportString*>(GetChamp(I))->FVal, SEI_OK, {}});
  return Row;
}

// Goes through the line in three passes: convert each value, check the dependencies between
// fields, then run the real import's own check. A fault in one pass does not stop the next, so the
// row gathers what each of them finds.
Boolean TImportSimulation::ValiderTuple(Integer ANumeroLigne, TCorrespondanceImport&, const TypeHandlerImportExport& AHandlerErreur) {
  if (!FViewSimulation || !FImportASimuler || !FCorrespondance) return true;
  // Has to come before the conversions, which put this line's values into the same field objects
  // that served the previous line.
  FImportASimuler->InitialiserChamps();
  // Faults are reported against this index and not ANumeroLigne, because it is the one that
  // addresses the view's rows.
  const Integer Row = NouvelleLigne();
  const Integer NbCol = GetNbChamps();
  const TOptionsFormatImportExport& Options = FOptions ? *FOptions : FOptionsParDefaut;
  const auto ErreurLigne = [&](const Exception& E) { FViewSimulation->SetInfosChamp(StringView(), Row, SEI_PasDeSolution, E.Message()); };
  std::vector<TChampImport*> Reels(static_cast<size_t>(NbCol), nullptr);
  for (Integer I = 0; I < NbCol; ++I) {
    auto* Ombre = static_cast<TChampImportString*>(GetChamp(I));
    // Null when no real field is fed by this column. Its text is still shown, with SEI_OK, and
    // both loops pass over it.
    TChampImport* Reel = FCorrespondance->GetAssocie(StringView(Ombre->Nom()));
    Reels[static_cast<size_t>(I)] = Reel;
    if (!Reel) continue;
    // A copy, so that the conversion works on its own string and the shadow field keeps the text
    // as read.
    String Valeur = Ombre->FVal;
    // One try per field, so that a bad value in the second column does not hide one in the fifth.
    // The status exceptions are caught first because they carry a solution for the cell; anything
    // else refuses the line.
    try {
      Reel->SetFrom(Valeur, Options, false);
    } catch (const EExceptionImportStatut& E) {
      if (AHandlerErreur) AHandlerErreur(CVIE_StatutChamp, Reel, &E, Row, {});
    } catch (const Exception& E) {
      ErreurLigne(E);
    }
  }
  // A separate loop, because a field may depend on one fed by a later column: all values must be
  // in place before any dependency is checked.
  for (TChampImport* Reel : Reels)
    if (Reel) Reel->VerificationDependances(AHandlerErreur, Row);
  try {
    // No handler is passed, so only what the real import raises is reported, through the catches
    // below. Its return value is not used.
    FImportASimuler->ValiderTuple(ANumeroLigne, *FCorrespondance, nullptr);
  } catch (const EExceptionImportStatut& E) {
    if (AHandlerErreur) AHandlerErreur(CVIE_StatutChamp, nullptr, &E, Row, {});
  } catch (const Exception& E) {
    ErreurLigne(E);
  }
  // A refusal is shown in the row and not returned, so the result is true however many faults were
  // found.
  return true;
}

// Acts after the lines have been read, since it writes on the rows they created. Its message
// replaces whatever cell 0 held, and through GetInfosChamp it then covers every cell of every row.
// With a sound correspondence the rows stay as they are.
void TImportSimulation::ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) {
  if (!FViewSimulation) return;
  TViewImportSimulation& V = *FViewSimulation;
  if (!V.FErreursCorrespondance && V.FNbChampsObligatoiresManquants <= 0) return;
  const String Message = Texte(V.FNbChampsObligatoiresManquants == 1 ? SChampObligatoireNonSpecifie : SChampsObligatoiresNonSpecifies,
                               {V.FMsgErreurCorrespondance});
  for (Integer Row = 0; Row < V.GetNbLignes(); ++Row) V.SetInfosChamp(StringView(), Row, SEI_ImportImpossible, Message);
}

// ---- One run -----------------------------------------------------------------------------------

Integer LancerApercuImport(TImport& AImport, TCorrespondanceImport& ACorresp, TSourceImport& ASource, TViewImportSimulation& AView) {
  // The destructor clears the mark on every way out, exceptions included. Fin is declared before
  // Ombre and so is destroyed after it: the shadow goes while the real import is still marked.
  struct TFinSimulation {
    TImport& Import;
    ~TFinSimulation() { Import.FEnSimulation = false; }
  } Fin{AImport};
  // Set before any call that may reach the real import, whose checks run during the simulation.
  AImport.FEnSimulation = true;
  auto Ombre = TImport::Creer<TImportSimulation>(&AImport, &ACorresp);
  // Has to precede ValiderCorrespondance: it sets the error counters to zero, and called
  // afterwards it would wipe what the check has just found.
  AView.InitSimulation(&ACorresp);
  AImport.ValiderCorrespondance(ACorresp, AView.HandlerCorrespondance());
  return Ombre->LancerImportSimulation(ASource, AView, AView.HandlerSimulation());
}

}  // namespace qv
