/*
 * Builds tables of translated texts out of module resources and DRC listings, and serves them to
 * threads through one shared dictionary. The CHAINES entries go into a table first; the DRC texts
 * then attach identifiers to them or add names of their own. A language change prepares a new
 * table beside the active one, and the validation swaps it in under the dictionary's lock. The
 * holder creates the dictionary on demand, outside its own lock, because the construction may ask
 * for a text and so come back to the holder. Finalisation takes the dictionary out of the holder
 * and unregisters it.
 */
#include "core/config/Traduction.h"

#include "core/base/ApplicationPlateforme.h"
#include "core/base/GenerationTraductions.h"
#include "core/base/Chaines.h"
#include "core/config/ChangementDeLangue.h"
#include "core/objets/PartageEntreThreads.h"
#include "core/base/EntiteSgml.h"
#include "core/systeme/FluxTexte.h"
#include "core/base/RoutinesTexte.h"
#include "core/base/Unicode.h"

namespace qv {

namespace {

// The holder's state. The held reference is guarded: other threads read it to translate. The
// two flags are only changed on the main thread.
struct TEtatDetenteur {
  std::mutex Verrou;
  TRef<IDictionnaireTraductions> Dictionnaire;
  String NomFichierDRC;
  std::atomic<bool> CreationEnCours{false};
  std::atomic<bool> Finalise{false};
  bool FinalisationDemandee = false;
};

TEtatDetenteur& Detenteur() {
  static auto* LEtat = new TEtatDetenteur();  // still there for texts asked at the very end
  return *LEtat;
}

// No blank before the number here: the identifier follows its separator directly.
Integer EntierDecimal(StringView ATexte) {
  Int64 Valeur = 0;
  if (ATexte.empty() || ATexte[0] == u' ' ||
      !EssayerEntierDecimal(ATexte, Valeur, std::numeric_limits<Integer>::min(), std::numeric_limits<Integer>::max()))
    throw EConvertError(Texte(SValeurEntiereIncorrecte, {ATexte}));
  return static_cast<Integer>(Valeur);
}

String LireTexteFichierDRC(const String& ANomFichier) {
  TFichierTexte Fichier(ANomFichier, fmOpenRead | fmShareDenyWrite);
  if (static_cast<uint64_t>(Fichier.GetSize()) > CTailleMaximaleFichierDRC)
    throw EReadError(Texte(SFichierDRCTropGrand, {ANomFichier, CTailleMaximaleFichierDRC}));
  String Contenu;
  Fichier.LireContenu(Contenu, &TEncoding::ANSI());
  return Contenu;
}

}  // namespace

bool EstThreadPrincipal() { return Application().SurThreadBoucle(); }

// ---------------------------------------------------------------------------------------------
// CHAINES and DRC texts

void AnalyserChaines(TTableTraductions& ATable, StringView ATexte) {
  static constexpr StringView CDebutCle = u"cle=\"";
  static constexpr StringView CFinCle = u"\">";
  static constexpr StringView CFinValeur = u"</chaine>";
  const TEntitesXml Entites;
  size_t Position = 0;
  for (;;) {
    const size_t Debut = ATexte.find(CDebutCle, Position);
    if (Debut == StringView::npos) return;
    const size_t DebutCle = Debut + CDebutCle.size();
    const size_t FinCle = ATexte.find(CFinCle, DebutCle);
    // A missing key end has to stay npos: npos + 2 would wrap round to 1, and the value would be
    // searched from near the start of the text.
    const size_t DebutValeur = FinCle == StringView::npos ? FinCle : FinCle + CFinCle.size();
    const size_t FinValeur = FinCle == StringView::npos ? FinCle : ATexte.find(CFinValeur, DebutValeur);
    // An entry found at index 0 is reported at position 1. The entries read before it are already
    // in ATable, which the exception leaves partly filled.
    if (FinValeur == StringView::npos) throw EConvertError(Texte(SEntreeChainesIncomplete, {Debut + 1}));
    const String Cle = DecoderEntites(ATexte.substr(DebutCle, FinCle - DebutCle), Entites, false);
    // Line breaks are made CR LF before decoding, so a break that the decoding itself produces is
    // left as it is.
    const String Valeur = DecoderEntites(
        NormaliserFinsDeLigne(ATexte.substr(DebutValeur, FinValeur - DebutValeur), SL_CRLF), Entites, false);
    // Identifier 0 marks an entry not yet tied to a resource; AnalyserDRC tests for it.
    ATable.CreerTraduction(Cle, 0, 0, Valeur);
    Position = FinValeur + CFinValeur.size();
  }
}

void LireChaines(TTableTraductions& ATable, THandleModule AModule) {
  const std::shared_ptr<const TBytes> Chaines = ChercherRessource(AModule, CRessourceChaines);
  if (!Chaines) return;
  AnalyserChaines(ATable, Utf8VersString(std::string_view(reinterpret_cast<const char*>(Chaines->data()),
                                                          Chaines->size())));
}

String ValeurDansDRC(StringView ATexte, StringView ANom, size_t& APosition) {
  // The tab in front and the comma behind pin the whole name: a search for SNom stops neither at
  // Unite_SNom nor at SNomLong.
  String Ligne = u"\t";
  Ligne.append(ANom);
  Ligne.append(u",\t\"");
  const size_t Debut = ATexte.find(Ligne, APosition);
  if (Debut == StringView::npos) return {};
  String Valeur;
  size_t I = Debut + Ligne.size();
  for (;;) {
    if (I >= ATexte.size()) {  // no closing quote: the value runs to the end
      APosition = ATexte.size();
      break;
    }
    const WideChar C = ATexte[I];
    if (C == u'"') {
      APosition = I + 1;
      break;
    }
    if (C == u'\\') {
      if (I + 1 < ATexte.size()) {
        const WideChar Echappe = ATexte[I + 1];
        // Other escaped characters stand for themselves: a\"b gives a"b, and the escaped quote
        // does not close the value.
        Valeur += Echappe == u'r' ? u'\r' : Echappe == u'n' ? u'\n' : Echappe;
      }
      I += 2;
    } else {
      Valeur += C;
      ++I;
    }
  }
  // Comes after the escapes are resolved, so a lone \n in the listing also ends up as CR LF.
  return NormaliserFinsDeLigne(Valeur, SL_CRLF);
}

void AnalyserDRC(TTableTraductions& ATable, StringView ATexte, THandleModule AModule) {
  static constexpr StringView CDefine = u"#define ";
  size_t PositionValeur = 0;  // only moves forward: the values follow the "#define " order
  size_t Position = 0;
  for (;;) {
    const size_t Debut = ATexte.find(CDefine, Position);
    if (Debut == StringView::npos) return;
    const size_t DebutNom = Debut + CDefine.size();
    const size_t Blanc = ATexte.find(u' ', DebutNom);
    if (Blanc == StringView::npos) return;
    const StringView Nom = ATexte.substr(DebutNom, Blanc - DebutNom);
    // With "#define SNom 65535", Blanc is 12, the identifier takes 13 to 17 and the search resumes
    // at 19, past the first character of the line end. A position beyond the text makes find
    // answer npos, which ends the loop.
    const Integer Identifiant = EntierDecimal(ATexte.substr(Blanc + 1, 5));
    Position = Blanc + 7;
    if (TTraduction* Article = ATable.ChercherTraduction(Nom)) {
      // A non-zero identifier means the name was tied before, by this text or by one read earlier
      // for another module; a second definition is refused.
      if (Article->FIdRessource != 0) throw Exception(Texte(SChaineRessourceDupliquee) + String(Nom));
      ATable.ModifierTraduction(*Article, Identifiant, AModule);
    } else {
      // A name already in the table leaves PositionValeur where it was, and the next search passes
      // over its line. A name whose line is not found, or whose value is empty, gets no entry.
      const String Valeur = ValeurDansDRC(ATexte, Nom, PositionValeur);
      if (!Valeur.empty()) ATable.CreerTraduction(String(Nom), Identifiant, AModule, Valeur);
    }
  }
}

// Has to run after LireChaines: names are looked up in the table, and without the CHAINES entries
// the DRC texts would be created in their place.
void LireDRC(TTableTraductions& ATable, const String& ANomFichierDRC) {
  if (!ANomFichierDRC.empty()) AnalyserDRC(ATable, LireTexteFichierDRC(ANomFichierDRC), HInstancePrincipal);
  for (const TModuleCharge& Module : ModulesCharges()) {
    const std::shared_ptr<const TBytes> Drc = ChercherRessource(Module.Instance, CRessourceDRC);
    if (!Drc) continue;
    TRessourceTexte Ressource(Drc->data(), Drc->size());
    String Contenu;
    Ressource.LireContenu(Contenu, &TEncoding::ANSI());
    AnalyserDRC(ATable, Contenu, Module.Instance);
  }
}

// ---------------------------------------------------------------------------------------------
// TDictionnaireTraductions

TDictionnaireTraductions::TDictionnaireTraductions(bool ALiberationAutomatique, const String& ANomFichierDRC)
    : TObjetInterfacable(ALiberationAutomatique),
      FTable(std::make_unique<TTableTraductions>()),
      FModule(InstanceRessources(HInstancePrincipal)),
      FNomFichierDRC(ANomFichierDRC) {
  // Unlike TableDuModule, this accepts a module without CHAINES entries; the DRC texts alone may
  // then fill the table.
  LireChaines(*FTable, FModule);
  LireDRC(*FTable, FNomFichierDRC);
  SignalerChangementTraductions();
}

std::unique_ptr<TTableTraductions> TDictionnaireTraductions::TableDuModule(THandleModule AModule) const {
  auto Table = std::make_unique<TTableTraductions>();
  LireChaines(*Table, AModule);
  // Counted before the DRC texts come in: they come from the named file and the loaded modules, so
  // they could fill the table of a module that has no translation itself.
  if (Table->NombreArticles() == 0) return nullptr;
  LireDRC(*Table, FNomFichierDRC);
  return Table;
}

Boolean TDictionnaireTraductions::PreparerChangementDeLangue(THandleModule AModule) {
  // The table is built aside: the active one stays in use meanwhile.
  auto Table = TableDuModule(AModule);
  if (!Table) return false;
  std::lock_guard<std::recursive_mutex> Verrou(FSection);
  FTableEnAttente = std::move(Table);
  FModuleEnAttente = AModule;
  return true;
}

void TDictionnaireTraductions::ValiderChangementDeLangue(THandleModule AModule) {
  std::unique_lock<std::recursive_mutex> Verrou(FSection);
  if (!FTableEnAttente) {
    // Created during the change, after the parties were asked: the dictionary takes the
    // attached module now.
    if (AModule == FModule) return;
    // Left while the resources are read, so that other threads can go on translating with the old
    // table.
    Verrou.unlock();
    auto Table = TableDuModule(AModule);
    if (!Table) return;
    Verrou.lock();
    FTableEnAttente = std::move(Table);
    FModuleEnAttente = AModule;
  }
  // The move empties FTableEnAttente, which tells the next validation whether a table was
  // prepared. The old table is destroyed under the lock, when no lookup is still reading an
  // article of it.
  FTable = std::move(FTableEnAttente);
  FModule = FModuleEnAttente;
  FModuleEnAttente = 0;
  SignalerChangementTraductions();
}

String TDictionnaireTraductions::TraductionParCle(StringView ACle) {
  std::lock_guard<std::recursive_mutex> Verrou(FSection);
  const TTraduction* Article = FTable->ChercherTraduction(ACle);
  // The text is copied out under the lock, since Article points into a table that a language
  // change may destroy.
  return Article ? Article->FValeur : String();
}

String TDictionnaireTraductions::TraductionParIdRessource(Integer AIdRessource, THandleModule AModule) {
  std::lock_guard<std::recursive_mutex> Verrou(FSection);
  const TTraduction* Article = FTable->ChercherTraduction(AIdRessource, AModule);
  return Article ? Article->FValeur : String();
}

void TDictionnaireTraductions::PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation) {
  std::lock_guard<std::recursive_mutex> Verrou(FSection);
  FTable->PersonnaliserTraductions(APersonnalisation);
  SignalerChangementTraductions();
}

Boolean TDictionnaireTraductions::EstModuleDeRessourcesValide() {
  std::lock_guard<std::recursive_mutex> Verrou(FSection);
  if (FModule == HInstancePrincipal) return false;
  // TraductionParCle locks FSection again on the same thread, which is why the mutex must be
  // recursive.
  return !TraductionParCle(CCleLocaleModuleDeRessources).empty();
}

THandleModule TDictionnaireTraductions::ModuleActif() {
  std::lock_guard<std::recursive_mutex> Verrou(FSection);
  return FModule;
}

Integer TDictionnaireTraductions::NombreTraductions() {
  std::lock_guard<std::recursive_mutex> Verrou(FSection);
  return FTable->NombreArticles();
}

Integer TDictionnaireTraductions::_AddRef() {
  std::lock_guard<std::mutex> Verrou(FVerrouCompte);
  return TObjetInterfacable::_AddRef();
}

Integer TDictionnaireTraductions::_Release() {
  std::unique_lock<std::mutex> Verrou(FVerrouCompte);
  // Test and decrement share one lock. When two threads release at a count of 2, the first brings
  // it to 1 and the second then sees 1 and takes the path below.
  if (CompteReferences() > 1) return TObjetInterfacable::_Release();
  // The last reference: nobody else can reach the object any more, and the release may
  // destroy it (with its lock), so the lock is left first.
  Verrou.unlock();
  return TObjetInterfacable::_Release();
}

// ---------------------------------------------------------------------------------------------
// TSingletonDictionnaireTraductions

TRef<IDictionnaireTraductions> TSingletonDictionnaireTraductions::GetDictionnaire() {
  TEtatDetenteur& E = Detenteur();
  // Copied so that the lock can be left before the construction, which may come back here and
  // would block on this non-recursive mutex.
  String NomFichierDRC;
  {
    std::lock_guard<std::mutex> Verrou(E.Verrou);
    if (E.Dictionnaire) return E.Dictionnaire;
    NomFichierDRC = E.NomFichierDRC;
  }
  // A text asked for during the construction gets no dictionary here, which ends the recursion.
  if (E.CreationEnCours || !EstThreadPrincipal()) return nullptr;
  E.CreationEnCours = true;
  // Clears the flag on an exception too; otherwise a failed creation would block the later ones.
  struct TFinCreation {
    TEtatDetenteur& E;
    ~TFinCreation() { E.CreationEnCours = false; }
  } FinCreation{E};

  TRef<IDictionnaireTraductions> Dictionnaire(Construire<TDictionnaireTraductions>(true, NomFichierDRC));
  PartagerEntreThreads(Dictionnaire->ObjetInterfacable());
  if (!E.Finalise) {
    {
      std::lock_guard<std::mutex> Verrou(E.Verrou);
      E.Dictionnaire = Dictionnaire;
    }
    TChangementDeLangue::EnregistrerNotifiable(Dictionnaire);
    // Reinitialiser leaves this flag set, so a dictionary created after it does not ask for
    // Finaliser a second time.
    if (!E.FinalisationDemandee) {
      E.FinalisationDemandee = true;
      DemanderFinalisation(&TSingletonDictionnaireTraductions::Finaliser);
    }
  }
  return Dictionnaire;
}

void TSingletonDictionnaireTraductions::DefinirNomFichierDRC(const String& ANomFichier) {
  TEtatDetenteur& E = Detenteur();
  std::lock_guard<std::mutex> Verrou(E.Verrou);
  E.NomFichierDRC = ANomFichier;
}

void TSingletonDictionnaireTraductions::Finaliser() {
  TEtatDetenteur& E = Detenteur();
  TRef<IDictionnaireTraductions> Dictionnaire;
  {
    std::lock_guard<std::mutex> Verrou(E.Verrou);
    Dictionnaire = std::move(E.Dictionnaire);
  }
  if (Dictionnaire) TChangementDeLangue::DesenregistrerNotifiable(Dictionnaire);
  E.Finalise = true;
  SignalerChangementTraductions();
  // Released here, out of the holder's lock.
}

void TSingletonDictionnaireTraductions::Reinitialiser() {
  Finaliser();
  Detenteur().Finalise = false;
}

void VerifierModuleDeRessources() {
  const TRef<IDictionnaireTraductions> Dictionnaire = TSingletonDictionnaireTraductions::GetDictionnaire();
  // While no dictionary is held, a call from another thread than the main one raises too, as
  // GetDictionnaire answers none there.
  if (!Dictionnaire || !Dictionnaire->EstModuleDeRessourcesValide())
    throw Exception(Texte(SInstallationIncorrecte));
}

}  // namespace qv
