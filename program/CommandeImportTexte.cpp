/*
 * Imports separated text, from a file or given as a string, into one table of the current school
 * base, or previews that import. ExecuterImportTexte does the run: it builds the table's import
 * and the source, binds columns to fields, then imports inside one transaction that is committed
 * or cancelled as a whole. ImporterTexteHorsLigne and ImporterTexteBaseServie only choose the
 * base, make it available and call it, while ApercuImportTexte follows a separate simulation path.
 * The current row's logins and passwords are noted as it starts, so that messages and previews can
 * mask them.
 */
#include "program/CommandeImportTexte.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/base/Format.h"
#include "core/base/Unicode.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "imports/MAJClassePostImport.h"
#include "imports/bases/VltTablesAuxCorrespondanceEleve.h"
#include "imports/engine/ChampsSecretsImport.h"
#include "imports/engine/ImportAvecRapport.h"
#include "imports/engine/ImportExportChampsStd.h"
#include "imports/engine/ImportExportSimulation.h"
#include "imports/engine/ImportExportTxt.h"
#include "imports/product/VltImportExportAppreciation.h"
#include "imports/product/VltImportExportBase.h"
#include "imports/product/VltImportExportClasse.h"
#include "imports/product/VltImportExportCompetence.h"
#include "imports/product/VltImportExportEleve.h"
#include "imports/product/VltImportExportGroupe.h"
#include "imports/product/VltImportExportMatiere.h"
#include "imports/product/VltImportExportPersonne.h"
#include "imports/product/VltImportExportProfesseur.h"
#include "imports/product/VltImportExportServiceNote.h"
#include "imports/product/VltImportExportStage.h"
#include "program/ApplicationServeur.h"
#include "program/BaseHorsLigne.h"
#include "program/BaseServie.h"
#include "school/stored/core/BasesXiVlt.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "store/NetFichier.h"
#include "users/GestionUtilisateurConnecte.h"
#include "users/I_GestionBaseUtilisateurs.h"
#include "users/ImplGestionBaseUtilisateurs.h"

namespace qv {

namespace {

// Arguments are matched by position: SColonneImportAbsente, for example, takes the column asked
// for and then the number of columns present.
QV_RESOURCESTRING(STableImportInconnue, u"Table d'import inconnue : %s (tables : %s)")
QV_RESOURCESTRING(STableImportAbsente, u"La table %s ne s'importe pas encore dans cette version.")
QV_RESOURCESTRING(SChampImportInconnu, u"Champ inconnu de la table %s : %s")
QV_RESOURCESTRING(SChampImportCompose, u"Le champ %s est composé : une colonne va à l'un de ses champs (%s~<champ>).")
QV_RESOURCESTRING(SChampImportDouble, u"Le champ %s ne prend qu'une colonne.")
QV_RESOURCESTRING(SColonneImportAbsente, u"La colonne %d n'existe pas : la première ligne importée en a %d.")
QV_RESOURCESTRING(SColonneImportDouble, u"La colonne %d est associée deux fois.")
QV_RESOURCESTRING(SAucuneColonneImport, u"Aucune colonne n'est associée à un champ (--colonne N=<champ>).")
QV_RESOURCESTRING(SChampsObligatoiresImport, u"Champs obligatoires sans colonne : %s")
QV_RESOURCESTRING(SSourceImportVide, u"Le fichier à importer n'a aucune ligne de données.")
QV_RESOURCESTRING(SLigneRefusee, u"Ligne %d refusée : %s")
QV_RESOURCESTRING(SLignesRefuseesTitre, u"Lignes refusées :")
QV_RESOURCESTRING(SChampsVidesLigne, u"champs obligatoires vides")
QV_RESOURCESTRING(SLigneRefuseeImport, u"refusée par l'import")
QV_RESOURCESTRING(SCorrespondancesEnAttente,
                  u"Élèves à mettre en correspondance, non appliqués (--accepter-correspondances les applique) :")
QV_RESOURCESTRING(SCorrespondancesAppliquees, u"Élèves mis en correspondance :")
QV_RESOURCESTRING(SChangementsEnAttente,
                  u"Changements de classe et de groupe proposés, non appliqués (--changements-classe les applique) :")
QV_RESOURCESTRING(SChangementsAppliques, u"Changements de classe et de groupe appliqués (%d élèves) :")
QV_RESOURCESTRING(SChangementClasse, u"  classe %s -> %s, sortie le %s, entrée le %s")
QV_RESOURCESTRING(SChangementGroupeEntree, u"  entre dans le groupe %s le %s")
QV_RESOURCESTRING(SChangementGroupeSortie, u"  quitte le groupe %s le %s")
QV_RESOURCESTRING(SChangementsRefuses, u"Changements refusés :")
QV_RESOURCESTRING(SBaseImporteeAbsente, u"La base %s n'existe pas.")
QV_RESOURCESTRING(SBaseImporteeNonEcrite, u"La base importée n'a pu être écrite (%s) : la base n'a pas été modifiée.")
QV_RESOURCESTRING(SBaseImporteeNonPlacee, u"La base importée n'a pu prendre la place de %s (%s).")
QV_RESOURCESTRING(SBaseImportee, u"Base %s importée (%d lignes lues, %d refusées) ; l'ancienne conservée sous %s")
QV_RESOURCESTRING(SRapportImportEcrit, u"Rapport : %s")
QV_RESOURCESTRING(SRapportImportNonEcrit, u"Le rapport %s n'a pu être écrit : %s")
QV_RESOURCESTRING(SFichierImportIllisible, u"Le fichier %s ne peut être lu : %s")
QV_RESOURCESTRING(SMasque, u"***")

const String SautImport = u"\r\n";

// The interrupt that ends a run between two rows; not an import fault, so that the engine lets it
// through.
class EImportInterrompu : public Exception {
 public:
  EImportInterrompu() : Exception(Texte(SImportInterrompu)) {}
};

// The source of one run: before each row the interrupt, the progress and the row's secret values
// noted (so that they are masked wherever the run writes).
template <class TBase>
class TSourceImportCommande : public TBase {
 public:
  // Forwards whatever the wrapped source's constructor takes, so one template serves both the file
  // source and the text source.
  template <class... A>
  explicit TSourceImportCommande(A&&... AArguments) : TBase(std::forward<A>(AArguments)...) {}

  // The end of a row is announced when the next one starts. With 3 rows, ApresLigne(1) and
  // ApresLigne(2) come from here, and ApresLigne(3) from ExecuterImportTexte once the engine has
  // returned.
  void ImporterTuple(TCorrespondanceImport& ACorresp) override {
    if (FLigne > 0 && FConduite->ApresLigne) FConduite->ApresLigne(FLigne);
    ++FLigne;
    // Thrown before the row is handed to the engine, so an interrupt does not cut a row in half.
    if (FConduite->Arret && FConduite->Arret()) throw EImportInterrompu();
    if (FConduite->Progression) FConduite->Progression(FLigne, FNombre);
    // Emptied for each row, so that one row's password does not mask words in another row's
    // message.
    FSecrets.clear();
    if (!FColonnesSecretes.empty()) {
      // The raw line is split again here, because the secrets must be known before the engine
      // reads the row and possibly fails on it.
      const TStringDynArray Valeurs =
          DecouperColonnes(this->Reader().Ligne(this->Reader().Curseur()), FSeparateur, this->Reader().Bornes().FNbColonnesMax);
      // Column numbers start at 1 and the array at 0: column 3 reads Valeurs[2]. A row too short
      // to hold the column is passed over.
      for (Integer C : FColonnesSecretes)
        if (C >= 1 && C <= static_cast<Integer>(Valeurs.size())) {
          String V = Valeurs[static_cast<size_t>(C - 1)];
          // Trimmed and upper-cased too: the forms in which a message may quote it.
          while (!V.empty() && V.back() == u' ') V.pop_back();
          while (!V.empty() && V.front() == u' ') V.erase(0, 1);
          // An empty value leaves nothing to mask and must not enter the list of texts to replace.
          if (V.empty()) continue;
          FSecrets.push_back(V);
          FSecrets.push_back(MajusculesFr(V));
        }
    }
    TBase::ImporterTuple(ACorresp);
  }

  // Not owned. It is set before the run and dereferenced without a null test, so it must be in
  // place before the first row and outlive the last.
  const TConduiteImportTexte* FConduite = nullptr;
  std::vector<Integer> FColonnesSecretes;
  // The current row's secret values (its logins and passwords).
  std::vector<String> FSecrets;
  // Must be the separator given to the source itself, otherwise the secret columns are cut in the
  // wrong place and go unmasked.
  WideChar FSeparateur = u',';
  // The number of rows started, hence the rank of the current row from 1 once ImporterTuple has
  // incremented it.
  Integer FLigne = 0;
  Integer FNombre = 0;
};

// A pupil who cannot be read is still named by number, so a report line is never lost: 12 gives
// "n° 12".
String NomEleve(TBaseXiVlt& AXi, Cardinal ANumero) {
  TypeEleve E{};
  if (ANumero == 0 || !AXi.Table<TXiEleve>()->LireArticle(ANumero, E)) return u"n° " + IntToStr(ANumero);
  return E.Nom + u" " + E.Prenom;
}

// 0 means no class or group on that side of the change and gives "-"; an unreadable record gives
// its number.
String NomRessource(TBaseXiVlt& AXi, Cardinal ANumero, bool AClasse) {
  if (ANumero == 0) return u"-";
  if (AClasse) {
    TypeClasse C{};
    return AXi.Table<TXiClasse>()->LireArticle(ANumero, C) ? C.Nom : u"n° " + IntToStr(ANumero);
  }
  TypeGroupe G{};
  return AXi.Table<TXiGroupe>()->LireArticle(ANumero, G) ? G.NomVELTRAC : u"n° " + IntToStr(ANumero);
}

// A date of 0 stands for no date and shows as "-" rather than as a day.
String JourTexte(TDateTime ADate) { return ADate > 0 ? DateEnTexteImport(ADate, TConventionsImport{}) : String(u"-"); }

// The class and group changes of the work table, pupil by pupil, in the list's order.
String TexteChangements(TBaseXiVlt& AXi, bool ASelectionnesSeuls) {
  String R;
  TXiMAJClassePostImport* Table = TableMAJClassePostImport();
  if (!Table) return R;
  bool Pris = false;
  // The list holds a title line per pupil followed by that pupil's changes. Pris carries the
  // title's decision over to the lines below it, so the order of the list must be kept.
  for (Cardinal N : LignesMAJClassePostImport()) {
    TypeMAJClassePostImport L{};
    if (!Table->LireArticle(N, L)) continue;
    if (L.EnLigneTitre) {
      // Without the selection filter each title is taken; with it, only the pupils marked to be
      // taken into account, and their details follow.
      Pris = !ASelectionnesSeuls || L.APrendreEnCompte;
      if (Pris) R += SautImport + u"- " + NomEleve(AXi, AXi.Table<TXiEleve>()->NumeroDeIdent(L.IdentEleveVLT));
      continue;
    }
    // Skips the details of a pupil left out, and the changes marked for removal.
    if (!Pris || L.ASupprimer) continue;
    // Three cases: a class change names both sides; a group line with a new number is an entry;
    // one whose new number is 0 is a departure and names the old group.
    if (L.RessourceClasse)
      R += SautImport + Texte(SChangementClasse, {NomRessource(AXi, L.NumeroOldRessource, true),
                                             NomRessource(AXi, L.NumeroNewRessource, true), JourTexte(L.DateSortie),
                                             JourTexte(L.DateEntree)});
    else if (L.NumeroNewRessource != 0)
      R += SautImport + Texte(SChangementGroupeEntree, {NomRessource(AXi, L.NumeroNewRessource, false), JourTexte(L.DateEntree)});
    else
      R += SautImport + Texte(SChangementGroupeSortie, {NomRessource(AXi, L.NumeroOldRessource, false), JourTexte(L.DateSortie)});
  }
  return R;
}

// The screens answered without a display for the time of one run, the former ones given back.
class TEcransSansAffichage {
 public:
  // Installing a displayer returns the former one, which is kept for the destructor. The lambdas
  // hold references to the options, the base and the text, so all three must outlive this object.
  TEcransSansAffichage(const TOptionsImportTexte& AOptions, TBaseXiVlt& AXi, String& ATexte) {
    FCorrespondance = DefinirAfficheurCorrespondanceEleve(
        [&AOptions, &ATexte](TUtilitaireCorrespondanceEleve& AUtilitaire, TAssociationCardinalCardinal& AAssociation) {
          String Lignes;
          const TypeListeString Paires = DescriptionCorrespondancesEleve(AUtilitaire);
          for (auto I = Paires.GetIterateur(); I.Valide();) Lignes += SautImport + u"- " + I.Suivant();
          // Refusing the pairs still lists them in the report, so the operator can read them and
          // run again with the option.
          if (!AOptions.AccepterCorrespondances) {
            ATexte += SautImport + SautImport + Texte(SCorrespondancesEnAttente) + Lignes;
            return Boolean(false);
          }
          ATexte += SautImport + SautImport + Texte(SCorrespondancesAppliquees) + Lignes;
          return AccepterToutesCorrespondancesEleve(AUtilitaire, AAssociation);
        });
    FClasses = DefinirAfficheurMAJClassePostImport([&AOptions, &AXi, &ATexte](const TContexteMAJClassePostImport&) -> Integer {
      constexpr Integer Ok = 1, Annuler = 2;
      if (!AOptions.ChangementsClasse) {
        ATexte += SautImport + SautImport + Texte(SChangementsEnAttente) + TexteChangements(AXi, false);
        return Annuler;
      }
      // Comes before the text and the count below, which cover selected pupils only and would
      // otherwise miss those not yet ticked.
      SelectionnerToutMAJClassePostImport(true);
      ATexte += SautImport + SautImport + Texte(SChangementsAppliques, {NombreElevesSelectionnesMAJClassePostImport()}) +
                TexteChangements(AXi, true);
      // The list above was composed before this call, so it tells what was selected; changes that
      // fail are added after it under their own title.
      const TBilanMAJClassePostImport Bilan = AppliquerMAJClassePostImport();
      if (!Bilan.Echecs.empty()) {
        ATexte += SautImport + Texte(SChangementsRefuses);
        for (const String& E : Bilan.Echecs) ATexte += SautImport + u"- " + E;
      }
      return Ok;
    });
  }
  ~TEcransSansAffichage() {
    // Runs on exceptions too, so the displayers capturing this run's locals do not stay installed
    // after those locals are gone.
    DefinirAfficheurCorrespondanceEleve(std::move(FCorrespondance));
    DefinirAfficheurMAJClassePostImport(std::move(FClasses));
  }
  // A copy would give the former displayers back a second time, possibly over newer ones.
  TEcransSansAffichage(const TEcransSansAffichage&) = delete;
  TEcransSansAffichage& operator=(const TEcransSansAffichage&) = delete;

 private:
  TAfficheurCorrespondanceEleve FCorrespondance;
  TAfficheurMAJClassePostImport FClasses;
};


String NomsTables() {
  String R;
  for (const String& N : NomsTablesImportTexte()) R += (R.empty() ? u"" : u", ") + N;
  return R;
}

}  // namespace

namespace {
// The product's declarations of its importable tables, as the supervisor is offered them.
std::unique_ptr<TViewImportBaseVLT> DeclarationsImport() {
  return TViewImportExportBase::Creer<TViewImportBaseVLT>(tsiTexteAvecSeparateur, miMenuGeneral);
}
}  // namespace

std::vector<String> NomsTablesImportTexte() {
  // Held while the declarations are built and read, so that the list is the one the supervisor is
  // offered.
  const TIdentiteSuperviseur Superviseur;
  const std::unique_ptr<TViewImportBaseVLT> Vue = DeclarationsImport();
  std::vector<String> Noms;
  for (Integer I = 0; I < Vue->GetNombreTables(); ++I) Noms.push_back(Vue->GetNomRefTableParPosition(I));
  return Noms;
}

std::unique_ptr<TImportAvecRapport> CreerImportTexte(StringView ANom) {
  const TIdentiteSuperviseur Superviseur;
  const std::unique_ptr<TViewImportBaseVLT> Vue = DeclarationsImport();
  const Integer Position = Vue->ChercherTable(ANom);
  // A negative position means an unknown name; the message then lists the accepted ones.
  if (Position < 0) throw Exception(Texte(STableImportInconnue, {String(ANom), NomsTables()}));
  std::unique_ptr<TImportExport> Import = Vue->CreerImportTable(Position);
  // The type is checked while Import still owns the object, so the exception below frees it.
  // Ownership is released only once the cast has succeeded, then taken by the returned pointer.
  auto* AvecRapport = dynamic_cast<TImportAvecRapport*>(Import.get());
  if (!AvecRapport) throw Exception(Texte(STableImportAbsente, {Vue->GetNomRefTableParPosition(Position)}));
  Import.release();
  return std::unique_ptr<TImportAvecRapport>(AvecRapport);
}

namespace {
// The mapping: every column the first row has, the ones named on the command line bound to their
// fields of AImport; ASecretes the columns bound to a login or a password. Raises for a column or
// a field that is wrong.
std::unique_ptr<TCorrespondanceImport> CorrespondanceCommande(const TOptionsImportTexte& AOptions, TImportExport& AImport,
                                                              TSourceImport& ASource, std::vector<Integer>& ASecretes) {
  // Still null after the call when the source offers no first row to take columns from.
  std::unique_ptr<TCorrespondanceImport> Corresp;
  ASource.InitialiserCorrespondance(Corresp);
  if (!Corresp) throw Exception(Texte(SSourceImportVide));
  if (AOptions.Colonnes.empty()) throw Exception(Texte(SAucuneColonneImport));
  std::vector<Integer> Vues;
  for (const auto& [Colonne, Nom] : AOptions.Colonnes) {
    // Columns count from 1: with 5 columns in the first row, 0 and 6 are both refused.
    if (Colonne < 1 || Colonne > ASource.GetNbChampsSources())
      throw Exception(Texte(SColonneImportAbsente, {Colonne, ASource.GetNbChampsSources()}));
    // One column feeds one field. The reverse is looser, since some fields accept several columns,
    // as tested further down.
    if (std::find(Vues.begin(), Vues.end(), Colonne) != Vues.end()) throw Exception(Texte(SColonneImportDouble, {Colonne}));
    Vues.push_back(Colonne);
    // A name containing "~" is a path to a field inside a composite one; any other is a plain
    // reference name.
    TChampImportExport* C = Nom.find(u'~') != String::npos ? AImport.ChercherChampParPath(Nom) : AImport.ChercherChampParNomRef(Nom);
    auto* Champ = dynamic_cast<TChampImport*>(C);
    if (!Champ) throw Exception(Texte(SChampImportInconnu, {AOptions.Table, Nom}));
    // A composite field takes no value itself, so the message shows the path form with which one
    // of its parts can be named.
    if (Champ->EstComposite()) throw Exception(Texte(SChampImportCompose, {Nom, Champ->GetPath()}));
    // A source already recorded for the field means an earlier option bound it, so the outcome
    // depends only on the repetition and not on the order.
    if (!Champ->AutoriseAssociationMultiple() && !Corresp->ChampSourceOf(Champ).empty())
      throw Exception(Texte(SChampImportDouble, {Nom}));
    Corresp->Associer(IntToStr(Colonne), Champ);
    // These numbers drive all the masking: a secret column missing here would show its values in
    // reports and previews.
    if (EstChampSecretImport(Champ)) ASecretes.push_back(Colonne);
  }
  return Corresp;
}
}  // namespace

// Works on whichever base is current, which the caller must have arranged. Refusals and faults are
// raised, while an interrupt comes back as a normal result with Interrompu set, so callers must
// test that field.
TBilanImportTexte ExecuterImportTexte(const TOptionsImportTexte& AOptions, const TConduiteImportTexte& AConduite) {
  TBaseXiVlt* Xi = GetBaseXiVltCourante();
  if (!Xi) throw Exception(u"Base scolaire absente");
  const TIdentiteSuperviseur Superviseur;
  // The caller may supply its own import object; otherwise the table's name selects it.
  std::unique_ptr<TImportAvecRapport> Import = AConduite.Creer ? AConduite.Creer() : CreerImportTexte(AOptions.Table);

  TOptionsFormatImportExport Format;
  Format.FSeparateurListe = AOptions.SeparateurListe;
  Import->PreparerImport(&Format);

  // The source, read whole and bounded before anything changes.
  std::unique_ptr<TFileStream> Flux;
  // Declared after the stream it reads, so it is destroyed first.
  std::unique_ptr<TSourceImportTxt> Source;
  using TSourceFichier = TSourceImportCommande<TSourceImportTxt>;
  using TSourceTexte = TSourceImportCommande<TSourceImportClipboard>;
  // "-" selects the text already held in the options, and no file is opened.
  if (AOptions.Fichier == u"-") {
    Source = std::make_unique<TSourceTexte>(AOptions.Texte, AOptions.Separateur, AOptions.Entete, &Format);
  } else {
    try {
      Flux = std::make_unique<TFileStream>(AOptions.Fichier, fmOpenRead | fmShareDenyWrite);
    } catch (const Exception& E) {
      throw Exception(Texte(SFichierImportIllisible, {AOptions.Fichier, E.Message()}));
    }
    // Without an encoding asked for, the file is read as ANSI.
    Source = std::make_unique<TSourceFichier>(*Flux, AOptions.Separateur, AOptions.Entete, &Format,
                                              AOptions.Encodage ? AOptions.Encodage : &TEncoding::ANSI(),
                                              ExtractFileName(AOptions.Fichier));
  }
  // The header lines asked are all skipped: a file of its header alone has no data row (the text
  // source would read its last line as one).
  const Integer NombreLignes = Source->GetNbLignes() - Source->NbLignesIgnorees();
  // With one header line asked, a file of a single line gives 1 <= 1 and is refused, whatever the
  // source says it skips.
  if (Source->GetNbLignes() <= AOptions.Entete || NombreLignes <= 0) throw Exception(Texte(SSourceImportVide));

  std::vector<Integer> Secretes;
  std::unique_ptr<TCorrespondanceImport> Corresp = CorrespondanceCommande(AOptions, *Import, *Source, Secretes);
  {
    TStringDynArray Manquants;
    // Collects the path of each field the validation complains of, so that one message names them
    // all.
    const TypeHandlerImportExport Noter = [&](TypeCodeValidationImportExport, TObjetImportExport* AEmetteur,
                                              const EExceptionImportExport*, Integer, const TStringDynArray&) {
      if (auto* C = dynamic_cast<TChampImportExport*>(AEmetteur)) Manquants.push_back(C->GetPath());
    };
    // Done before the transaction opens, so a missing mandatory field leaves nothing to undo.
    if (!Import->ValiderCorrespondance(*Corresp, Noter)) {
      String Liste;
      for (const String& M : Manquants) Liste += (Liste.empty() ? u"" : u", ") + M;
      throw Exception(Texte(SChampsObligatoiresImport, {Liste}));
    }
  }

  TBilanImportTexte Bilan;
  Bilan.Lignes = NombreLignes;
  String Refus, Ecrans;
  // The two wrapped sources share no base class that has the added fields, hence two casts, one of
  // which gives null.
  auto* Commande = dynamic_cast<TSourceFichier*>(Source.get());
  auto* CommandeTexte = dynamic_cast<TSourceTexte*>(Source.get());
  const auto Regler = [&](auto* S) {
    // Generic so that both pointer types pass through it; the null one is ignored.
    if (!S) return;
    S->FConduite = &AConduite;
    S->FColonnesSecretes = Secretes;
    S->FSeparateur = AOptions.Separateur;
    S->FNombre = NombreLignes;
  };
  Regler(Commande);
  Regler(CommandeTexte);
  // The current row's secret values, masked in any text of that row.
  const auto Secrets = [&]() -> const std::vector<String>& {
    // A static empty list, because the lambda returns a reference that must remain valid after it
    // returns.
    static const std::vector<String> Aucun;
    return Commande ? Commande->FSecrets : CommandeTexte ? CommandeTexte->FSecrets : Aucun;
  };
  // Each row refused is said with its rank (the engine's numbering of data rows) and the fault.
  const TypeHandlerImportExport Handler = [&](TypeCodeValidationImportExport ACode, TObjetImportExport*,
                                              const EExceptionImportExport* AExcept, Integer ANumero, const TStringDynArray&) {
    // Only these three codes mean a row was refused; counting any other would inflate Refusees.
    if (ACode != CVIE_ImportTuple && ACode != CVIE_ChampsObligatoiresTuple && ACode != CVIE_TupleRefuse) return;
    ++Bilan.Refusees;
    // The engine's own message is used when there is one; an import fault without an exception
    // falls back to the general wording.
    const String Cause = ACode == CVIE_ImportTuple && AExcept ? AExcept->Message()
                         : ACode == CVIE_ChampsObligatoiresTuple ? Texte(SChampsVidesLigne)
                                                                  : Texte(SLigneRefuseeImport);
    // The rank is turned back into a line of the file: data row 3 after 1 skipped line is reported
    // as "Ligne 4". Masking comes last, as the cause may quote the row.
    Refus += SautImport + MasquerSecretsImport(Texte(SLigneRefusee, {ANumero + Source->NbLignesIgnorees(), Cause}), Secrets());
  };

  // One outer level for the whole run.
  TRef<ITransactionBase> Niveau = Xi->DebuterTransaction(cModeTransactionNormal);
  try {
    {
      // The inner block ends the screens' replacement before the commit, and before the outer
      // handlers run.
      const TEcransSansAffichage Sans(AOptions, *Xi, Ecrans);
      try {
        Import->LancerImport(*Source, *Corresp, Handler);
      } catch (const EImportInterrompu&) {
        // EImportInterrompu derives from Exception, so without this handler the next one would
        // turn it into an ordinary fault and the interrupt would be reported as an error.
        throw;
      } catch (const Exception& E) {
        // The message of a row may quote its values: masked.
        throw Exception(MasquerSecretsImport(E.Message(), Secrets()));
      }
    }
    // Announces the end of the last row, which has no following row to do it.
    if (AConduite.ApresLigne) AConduite.ApresLigne(NombreLignes);
    // Catches an interrupt that came during the last row, while the whole run can still be
    // cancelled.
    if (AConduite.Arret && AConduite.Arret()) throw EImportInterrompu();
    // Niveau is emptied before the commit starts, so if Valider raises, the handlers below find it
    // null and do not cancel a level already being closed.
    std::exchange(Niveau, {})->Valider();
  } catch (const EImportInterrompu&) {
    if (const TRef<ITransactionBase> N = std::exchange(Niveau, {})) N->Annuler();
    // The counts stay as they were at the stop, but the report is reduced to the interrupt
    // message.
    Bilan.Interrompu = true;
    Bilan.Rapport = Texte(SImportInterrompu);
    return Bilan;
  } catch (...) {
    if (const TRef<ITransactionBase> N = std::exchange(Niveau, {})) {
      // A failure of the cancellation is swallowed so that the rethrow below carries the fault
      // that ended the run.
      try {
        N->Annuler();
      } catch (...) {
      }
    }
    throw;
  }
  // The report is put together in a fixed order: the engine's own text, the refused rows, then
  // what the two screens would have shown.
  String Rapport = Import->RecupererRapportFinal();
  if (!Refus.empty()) Rapport += SautImport + SautImport + Texte(SLignesRefuseesTitre) + Refus;
  Rapport += Ecrans;
  Bilan.Rapport = std::move(Rapport);
  return Bilan;
}

namespace {

QV_RESOURCESTRING(SApercuLigne, u"Ligne %d")
QV_RESOURCESTRING(SApercuSansChamp, u"-")
QV_RESOURCESTRING(SSolutionOK, u"accepté")
QV_RESOURCESTRING(SSolutionModification, u"modifié")
QV_RESOURCESTRING(SSolutionAIgnorer, u"ignoré")
QV_RESOURCESTRING(SSolutionValeurDefaut, u"valeur par défaut")
QV_RESOURCESTRING(SSolutionPasDeSolution, u"refusé")
QV_RESOURCESTRING(SSolutionImportImpossible, u"import impossible")

String TexteSolution(TypeSolutionErreurImportation ASolution) {
  switch (ASolution) {
    case SEI_OK: return Texte(SSolutionOK);
    case SEI_Modification: return Texte(SSolutionModification);
    case SEI_AIgnorer: return Texte(SSolutionAIgnorer);
    case SEI_ValeurDefaut: return Texte(SSolutionValeurDefaut);
    case SEI_PasDeSolution: return Texte(SSolutionPasDeSolution);
    // Any solution not listed above reads as an impossible import, so a new value needs its own
    // case to be told apart.
    default: return Texte(SSolutionImportImpossible);
  }
}

// A solution and its message on one line (the messages' own line breaks as blanks).
String SolutionEtMessage(TypeSolutionErreurImportation ASolution, String AMessage) {
  // Two characters become one blank, so "a\r\nb" gives "a b". The parameter is a copy and the
  // caller's message is left unchanged.
  for (size_t P = AMessage.find(u"\r\n"); P != String::npos; P = AMessage.find(u"\r\n", P)) AMessage.replace(P, 2, u" ");
  // Without a message the solution stands alone, with no trailing colon.
  return AMessage.empty() ? TexteSolution(ASolution) : TexteSolution(ASolution) + u" : " + AMessage;
}

}  // namespace

// Gives one heading for each previewed line, then one line per column with its field, value and
// solution. It opens no transaction itself and takes the simulation's answers from Apercu.
String ApercuImportTexte(const TOptionsImportTexte& AOptions) {
  if (!GetBaseXiVltCourante()) throw Exception(u"Base scolaire absente");
  const TIdentiteSuperviseur Superviseur;
  // The table made current as the dialog makes it: its import, and the labels of its fields.
  const std::unique_ptr<TViewImportBaseVLT> Vue = DeclarationsImport();
  const Integer Position = Vue->ChercherTable(AOptions.Table);
  if (Position < 0) throw Exception(Texte(STableImportInconnue, {AOptions.Table, NomsTables()}));
  Vue->SetTableActive(Position);
  // Points to an object belonging to Vue, so it must not be deleted here and Vue has to live until
  // the end.
  auto* Import = dynamic_cast<TImport*>(Vue->GetTable());
  if (!Import) throw Exception(Texte(STableImportAbsente, {AOptions.Table}));

  const Boolean Fichier = AOptions.Fichier != u"-";
  TViewImportSimulationVLT Apercu(Fichier ? tsiTexteAvecSeparateur : tsiClipboard);
  Apercu.FViewTable = Vue->ViewTable();
  TViewSourceImportTxt& Reglages = *Apercu.GetViewSourceTxt();
  Reglages.FSeparateurChamps = AOptions.Separateur;
  Reglages.FAvecEntete = AOptions.Entete > 0;
  Reglages.FNePasImporterXPremieresLignes = AOptions.Entete;
  // Ten lines by default; -1 lifts the limit when the whole preview is asked for.
  Reglages.FNombreLignesASimuler = AOptions.ApercuTout ? -1 : 10;
  Apercu.FEncodage = AOptions.Encodage;
  Apercu.OptionsFormat()->FSeparateurListe = AOptions.SeparateurListe;
  // Called after the list separator is set, so that the import is prepared with the operator's
  // format.
  Import->PreparerImport(Apercu.OptionsFormat());

  std::unique_ptr<TFileStream> Flux;
  if (Fichier) {
    try {
      Flux = std::make_unique<TFileStream>(AOptions.Fichier, fmOpenRead | fmShareDenyWrite);
    } catch (const Exception& E) {
      throw Exception(Texte(SFichierImportIllisible, {AOptions.Fichier, E.Message()}));
    }
    Apercu.SetFichier(Flux.get(), ExtractFileName(AOptions.Fichier));
  } else {
    Apercu.SetTexte(AOptions.Texte);
  }
  const std::unique_ptr<TSourceImport> Source = Apercu.InitSourceImport(true);
  auto* SourceTxt = dynamic_cast<TSourceImportTxt*>(Source.get());
  // Refuses a source with nothing beyond its header lines, as the real import does.
  if (!SourceTxt || SourceTxt->GetNbLignes() <= AOptions.Entete) throw Exception(qv::Texte(SSourceImportVide));
  std::vector<Integer> Secretes;
  std::unique_ptr<TCorrespondanceImport> Corresp = CorrespondanceCommande(AOptions, *Import, *SourceTxt, Secretes);
  // Runs the simulation and leaves its results in Apercu, so everything read from it below depends
  // on this call.
  LancerApercuImport(*Import, *Corresp, *SourceTxt, Apercu);

  String R;
  const Integer NbColonnes = SourceTxt->GetNbChampsSources();
  for (Integer Ligne = 1; Ligne <= Apercu.GetNbLignes(); ++Ligne) {
    // The line's secret values, masked wherever the line's texts may quote them.
    std::vector<String> Secrets;
    // All the secrets of the line are gathered before anything is written, because the message of
    // one cell may quote the value of another.
    for (Integer C : Secretes) {
      String V, M;
      TypeSolutionErreurImportation S;
      Apercu.GetInfosChamp(IntToStr(C), Ligne, V, S, nullptr);
      const String Nette(Trim(V));
      // A blank cell adds nothing to mask.
      if (Nette.empty()) continue;
      Secrets.push_back(Nette);
      Secrets.push_back(MajusculesFr(Nette));
    }
    // Lines are counted from 1 in GetInfosChamp but from 0 here, hence the difference of one.
    const TInfosVisualisationLigne* L = Apercu.GetLigne(Ligne - 1);
    // Entry 0 holds the verdict on the line as a whole. When it is not OK, it goes in the heading
    // and the cells are shown without their own solutions.
    const Boolean Couverte = L && L->GetSolutionAt(0) != SEI_OK;
    // Shows the line's place in the source: with 1 line skipped, the first previewed line is
    // "Ligne 2".
    String Entete = qv::Texte(SApercuLigne, {Ligne + SourceTxt->NbLignesIgnorees()});
    if (Couverte) Entete += u" : " + SolutionEtMessage(L->GetSolutionAt(0), L->GetMessageAt(0));
    R += (R.empty() ? u"" : u"\n") + MasquerSecretsImport(Entete, Secrets);
    for (Integer C = 1; C <= NbColonnes; ++C) {
      const String Nom = IntToStr(C);
      String Valeur, Message;
      TypeSolutionErreurImportation Solution = SEI_OK;
      Apercu.GetInfosChamp(Nom, Ligne, Valeur, Solution, &Message);
      // Null for a column bound to no field; it is still listed, with "-" as its field, so the
      // operator can see what is left unused.
      const TChampImport* Champ = Corresp->GetAssocie(StringView(Nom));
      const Boolean Secret = std::find(Secretes.begin(), Secretes.end(), C) != Secretes.end();
      // A secret value is replaced by the mask, but an empty one stays "", which shows that the
      // cell has no content.
      String Cellule = u"  " + Nom + u" " + (Champ ? Champ->GetPath() : qv::Texte(SApercuSansChamp)) + u" \"" +
                       (Secret && !Valeur.empty() ? qv::Texte(SMasqueSecretImport) : Valeur) + u"\"";
      if (!Couverte) Cellule += u" : " + SolutionEtMessage(Solution, Message);
      // Masked once more as a whole, since the message may repeat a secret even in a column that
      // is not one.
      R += u"\n" + MasquerSecretsImport(Cellule, Secrets);
    }
  }
  return R;
}

namespace {

// The report's line breaks as LF, as the command's other lines.
String SautsLF(String ATexte) {
  // Erasing one character at the match removes the CR and keeps the LF; a CR on its own is left in
  // place.
  for (size_t P = ATexte.find(u"\r\n"); P != String::npos; P = ATexte.find(u"\r\n", P)) ATexte.erase(P, 1);
  return ATexte;
}

// The progress on a terminal: "Ligne n sur N" rewritten in place on the error output.
class TProgressionImport {
 public:
  // Tested once at the start: with the error output redirected to a file, no progress is written
  // there.
  TProgressionImport() : FTerminal(::isatty(STDERR_FILENO) == 1) {}
  // Also ends the progress line when an exception leaves the import, so the error message starts
  // on a line of its own.
  ~TProgressionImport() { Fermer(); }
  void Ligne(Integer ALigne, Integer ANombre) {
    if (!FTerminal) return;
    // "\r" returns to the start of the line and "\x1b[K" clears what follows the new text, so a
    // shorter line leaves no remains of a longer one.
    std::fprintf(stderr, "\r%s\x1b[K", StringVersUtf8(Format(u"Ligne %d sur %d", {ALigne, ANombre})).c_str());
    std::fflush(stderr);
    FOuverte = true;
  }
  void Fermer() {
    // The newline is written only if a progress line is open, so calling this again does nothing.
    if (FOuverte) std::fputs("\n", stderr);
    FOuverte = false;
  }

 private:
  const bool FTerminal;
  bool FOuverte = false;
};

}  // namespace

int ImporterTexteHorsLigne(const String& AFichier, const TOptionsImportTexte& AOptions, const String& AFichierRapport,
                           const std::function<void(const String&)>& ADire) {
  const String Fichier = ExpandFileName(AFichier);
  TReglesBaseHorsLigne Textes;
  // These replace the messages of ModifierBaseHorsLigne with this command's own; the rules hold
  // addresses, so the strings must have static lifetime.
  Textes.Absente = &SBaseImporteeAbsente;
  Textes.NonEcrite = &SBaseImporteeNonEcrite;
  Textes.NonPlacee = &SBaseImporteeNonPlacee;
  TProgressionImport Progression;
  TBilanImportTexte Bilan;
  String Apercu, Conservee;
  bool Interrompu = false;
  const TypeIssueBaseHorsLigne Issue = ModifierBaseHorsLigne(
      Fichier, u"importee",
      [&](TNetBase&) {
        // Read only: the base is closed without its file written.
        if (AOptions.Apercu) {
          Apercu = ApercuImportTexte(AOptions);
          return false;
        }
        TConduiteImportTexte Conduite;
        Conduite.Arret = [] { return InterruptionHorsLigne(); };
        Conduite.Progression = [&](Integer ALigne, Integer ANombre) { Progression.Ligne(ALigne, ANombre); };
        // Premiere is the lambda's own state, hence mutable: the stopping point is reached after
        // the first row and not again.
        Conduite.ApresLigne = [Premiere = true](Integer) mutable {
          if (std::exchange(Premiere, false)) PointArretHorsLigne("ligne");
        };
        Bilan = ExecuterImportTexte(AOptions, Conduite);
        Progression.Fermer();
        Interrompu = Bilan.Interrompu;
        // Refused rows do not prevent the base from being written; only an interrupt does, while
        // faults leave as exceptions.
        return !Interrompu;
      },
      Conservee, Textes);
  // A preview always ends with the callback returning false, so the outcome is not consulted here.
  if (AOptions.Apercu) {
    ADire(Apercu);
    return 0;
  }
  // The interrupt may be noticed by the import between rows, or by ModifierBaseHorsLigne around
  // it; both give the same answer.
  if (Interrompu || Issue == TypeIssueBaseHorsLigne::Interrompue) {
    ADire(Texte(SImportInterrompu));
    return 1;
  }
  // Said once the base is in place.
  ADire(SautsLF(Texte(SRapportDImport) + SautImport + Bilan.Rapport));
  ADire(Texte(SBaseImportee, {Fichier, Bilan.Lignes, Bilan.Refusees, Conservee}));
  // The base is already in place by now, so a report that cannot be written makes the command
  // return 1 although the import stands.
  if (!AFichierRapport.empty()) {
    const String Nom = ExpandFileName(AFichierRapport);
    std::ofstream F(StringVersUtf8(Nom), std::ios::binary | std::ios::trunc);
    F << StringVersUtf8(SautsLF(Texte(SRapportDImport) + SautImport + Bilan.Rapport + SautImport));
    // Closed before the test, so that a failure while flushing the last bytes is seen as well.
    F.close();
    if (!F) {
      ADire(Texte(SRapportImportNonEcrit, {Nom, Utf8VersString(std::strerror(errno))}));
      return 1;
    }
    ADire(Texte(SRapportImportEcrit, {Nom}));
  }
  return 0;
}

// Runs the same import on the loaded base number 0, inside the running process. Refusals and
// faults reach the caller as exceptions, and an interrupt as a result with Interrompu set.
TBilanImportTexte ImporterTexteBaseServie(const TOptionsImportTexte& AOptions, const TConduiteImportTexte& AConduite) {
  TNetBase* Base = GetNetBaseParNumero(0);
  if (!Base || !Base->EstChargee()) throw Exception(u"Aucune base servie");
  // Saves the caller's current base, as ExecuterImportTexte works on the current one. Each way out
  // below must pop exactly once, or later code would work on the wrong base.
  EmpilerBaseCourante();
  SetNumeroBaseCourante(0);
  // One network processing: the level's commands are appended and flushed at its end, and the
  // clients told of them, as a request's.
  TBilanImportTexte Bilan;
  try {
    // The result is assigned to an outer variable because the processing takes a lambda and its
    // return value is not used.
    DansTraitementReseau(Base, [&] { Bilan = ExecuterImportTexte(AOptions, AConduite); });
  } catch (...) {
    DepilerBaseCourante();
    throw;
  }
  DepilerBaseCourante();
  return Bilan;
}

}  // namespace qv
