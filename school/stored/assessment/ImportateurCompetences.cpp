/*
 * Brings the competence framework of a base (stages, pillars, their links, elements, competences,
 * sub-items) into line with an XML reference file. The constructor loads the document; the import
 * then walks it from the top down, matches its records with those of the base by code, identifier
 * or order, and creates or modifies them through the conversion services. The numbers handled go
 * into sets, one per kind of record, and the purge deletes what those sets lack, so it must follow
 * the import it relies on. When another record already holds an order, one of the two is moved.
 */
#include "school/stored/assessment/ImportateurCompetences.h"

#include <algorithm>
#include <limits>

#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "core/config/Xml.h"
#include "core/base/Unicode.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "school/stored/assessment/ConvertisseursCompetences.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/assessment/Requetes_SousItem.h"
#include "school/tables/assessment/TableDor_Competence.h"
#include "school/tables/assessment/TableDor_ElementPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/assessment/TableDor_RelationPalierPilierDeCompetence.h"
#include "school/tables/assessment/TableDor_SousItem.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EFileNotFoundException)

namespace {

// Function-local static, so the path exists before its first use whatever the initialisation order
// of the program's other globals.
String& CheminDefini() {
  static String LChemin;
  return LChemin;
}

constexpr const char16_t* CRaisonPurge = u"absent du référentiel de compétences";

// An order of the file: a decimal integer, 0 for any other text.
Integer OrdreDe(const TNoeudXml& ANoeud) {
  // The limits passed are those of Integer, so a number too large for it counts as unreadable and
  // gives 0 instead of being cut by the cast.
  Int64 Valeur = 0;
  return EssayerEntierDecimal(ANoeud.Attribut(u"Ordre"), Valeur, std::numeric_limits<Integer>::min(),
                              std::numeric_limits<Integer>::max())
             ? static_cast<Integer>(Valeur)
             : 0;
}

// Exact match: "True", "1" or any other text reads as false.
bool VraiDe(const TNoeudXml& ANoeud, const char16_t* AAttribut) { return ANoeud.Attribut(AAttribut) == u"true"; }

// Keeps the element nodes and drops the other children, so callers may treat every entry as a
// record. The tag name isn't checked.
std::vector<TNoeudXml> ElementsEnfants(const TNoeudXml& ANoeud) {
  std::vector<TNoeudXml> R;
  for (const TNoeudXml& E : ANoeud.Enfants())
    if (E.EstElement()) R.push_back(E);
  return R;
}

IServicesConversionNet& Services() {
  static const char16_t* const Nom = u"IServicesConversionNet";
  const TRef<IServicesConversionNet> S = GetServicesConversionNet();
  // A missing service is raised under its interface name at once, so no caller has to test for
  // null.
  if (!S) throw Exception(Nom);
  return *S;  // published for the program's life
}

template <class TTable>
TTable& Table(TBaseXi* ABase) {
  return TableDeLaBase<TTable>(ABase);
}

// The next order after the highest of the numbers' (-1 when none is higher).
template <class TTable>
Integer OrdreSuivant(const TTable& ATable, const TCardinalDynArray& ANumeros) {
  // Starting at -1 makes an empty list give 0, and so does a list holding negative orders alone:
  // 0, 1, 4 gives 5, while -3, -2 gives 0.
  Integer Haut = -1;
  for (const Cardinal N : ANumeros) Haut = std::max(Haut, ATable.Lire(N).Ordre);
  return Haut + 1;
}

}  // namespace

// The path set by DefinirCheminReferentielCompetences wins; setting it to an empty string brings
// back the default, competences.xml beside the executable.
String CheminReferentielCompetences() {
  if (!CheminDefini().empty()) return CheminDefini();
  return IncludeTrailingPathDelimiter(ExtractFilePath(CheminExecutable())) + u"competences.xml";
}

void DefinirCheminReferentielCompetences(const String& AChemin) { CheminDefini() = AChemin; }

// The library's own exceptions carry their text in Message(); for any other standard exception
// what() is converted from UTF-8.
void JournaliserReferentielIndisponible(const std::exception& AException) {
  const auto* E = dynamic_cast<const Exception*>(&AException);
  AjouterEvenementSiPublie(u"Base", u"Anomalie", u"Référentiel de compétences inutilisable, référentiel inchangé",
                           E ? E->Message() : Utf8VersString(AException.what()), 1);
}

TImportateurCompetences::TImportateurCompetences(TBaseXi* ABase, bool APurge, const String& AChemin,
                                                 bool AOlderOrdreWins)
    : TObjetInterfacable(true), FBase(ABase), FOlderOrdreWins(AOlderOrdreWins), FPurge(APurge) {
  // Tested before the parse so that a missing file has its own exception type, distinct from a
  // malformed or oversized one. Nothing is caught here: the importer doesn't exist unless the
  // document loaded.
  if (!TFile::Exists(AChemin)) throw EFileNotFoundException(AChemin);
  FDocument = std::make_unique<TDocumentXml>(TDocumentXml::ChargerFichier(AChemin, CTailleMaxReferentielCompetences));
}

TImportateurCompetences::~TImportateurCompetences() = default;

bool TImportateurCompetences::ContientPalier(const String& ACode) const {
  for (const TNoeudXml& P : FDocument->Racine().SelectionnerElements(u"//Palier"))
    if (P.Attribut(u"IDPalier") == ACode) return true;
  // The root is tested on its own as well, so a document whose root element is itself the stage is
  // also found.
  return FDocument->Racine().Nom() == u"Palier" && FDocument->Racine().Attribut(u"IDPalier") == ACode;
}

// FPaliers is left out: ImporterPaliers clears it itself, and ImporterPilier, which calls this
// without importing the stages, must not lose it.
void TImportateurCompetences::ViderEnsemblesPiliers() {
  FPiliers.clear();
  FLiens.clear();
  FElements.clear();
  FCompetences.clear();
  FSousItems.clear();
}

// Full import, existing XML records included. The depth sets how far it goes: 0 stops at the
// links, 1 adds elements, 2 competences, 3 sub-items. The sets are filled no deeper than that, and
// the purge takes whatever a set lacks as absent from the file, so a purge goes with depth 3. The
// result counts the pillars in the file, not those created or changed.
Integer TImportateurCompetences::ImporterReferentiel(Integer AProfondeur, bool APurge) {
  FPurge = APurge;
  FImportSocleComm = true;
  // Puts the flag back to false on every exit, exceptions included; otherwise a later partial
  // import would overwrite records that came from the XML.
  struct TFin {
    bool& F;
    ~TFin() { F = false; }
  } Fin{FImportSocleComm};
  ViderEnsemblesPiliers();
  const Integer Nombre = static_cast<Integer>(FDocument->Racine().SelectionnerElements(u"//PilierDeCompetence").size());
  // Stages come first because the pillars' links look them up by code, and the purge comes last
  // because it reads the sets both steps fill.
  ImporterPaliers();
  ImporterPiliers(nullptr, AProfondeur);
  if (FPurge) SupprimerNonImportes();
  return Nombre;
}

// Imports the pillars of this code alone, with no purge. Stages aren't imported either, so those
// its links name must already be in the base.
void TImportateurCompetences::ImporterPilier(const String& ACode, Integer AProfondeur) {
  ViderEnsemblesPiliers();
  ImporterPiliers(&ACode, AProfondeur);
}

void TImportateurCompetences::ImporterPaliers() {
  FPaliers.clear();
  auto& Paliers = Table<TXiPalier>(FBase);
  Integer Bas = -1;
  for (const Cardinal N : Paliers.ListeNumeros()) Bas = std::min(Bas, Paliers.Lire(N).Ordre);
  // Bas is now below every order in use, and below -1 in any case: with stages at 0, 1, 2 it is
  // -2. It serves as a temporary order for stages that clash.
  --Bas;
  for (const TNoeudXml& Noeud : FDocument->Racine().SelectionnerElements(u"//Palier")) {
    const String Code = Noeud.Attribut(u"IDPalier");
    const Cardinal Existant = Code.empty() ? 0 : Paliers.GetNumeroPalierDeCode(Code);
    // Outside a full import, a stage that already came from the XML keeps its content and isn't
    // added to FPaliers.
    if (Existant != 0 && Paliers.Lire(Existant).DepuisXML && !FImportSocleComm) continue;
    TypePalier P{};
    if (Existant != 0)
      P = Paliers.Lire(Existant);
    else
      Paliers.InitialiserContenu(P);
    P.Code = Code;
    P.Libelle = Noeud.Attribut(u"Libelle");
    P.Ordre = OrdreDe(Noeud);
    P.EquivalenceCadreEuropeen = Noeud.Attribut(u"EquivalenceCadreEuropeen");
    P.IdLPC = Noeud.Attribut(u"IdLPC");
    P.DepuisXML = FImportSocleComm;
    // Two stages may want the same order while the file is applied. The imported one is first
    // written with the free order Bas, then swapped with the occupant. If A holds 1 and B must
    // take it, B is written at -2, then the swap puts B at 1 and A at -2; when A's own record
    // comes later in the file, it gets its order there.
    const Cardinal Occupant = Paliers.GetNumeroPalierDOrdre(P.Ordre);
    const bool Conflit = Occupant != 0 && Occupant != Existant;
    if (Conflit) P.Ordre = Bas--;
    Cardinal Numero = Existant;
    if (Existant == 0)
      Numero = Services().CreerPalier(FBase, P);
    else if (!(Paliers.Lire(Existant) == P))
      Services().ModifierPalier(FBase, Existant, P);
    if (Conflit) Services().EchangerOrdrePaliers(FBase, Numero, Occupant);
    FPaliers.insert(Numero);
  }
  // Elements that have no stage are attached to the P3 stage. This waits until the loop is over
  // because the loop may be what creates P3; without that stage or the element table nothing is
  // done.
  auto* Elements = FBase->ChercherTable<TXiElementPilierDeCompetence>();
  const Cardinal P3 = Paliers.GetNumeroPalierP3();
  if (!Elements || P3 == 0) return;
  for (const Cardinal N : Elements->ListeNumeros())
    if (Elements->Lire(N).NumeroPalier == 0) Services().ModifierPalierElementPilierDeCompetence(FBase, N, P3);
}

void TImportateurCompetences::ImporterPiliers(const String* AFiltre, Integer AProfondeur) {
  auto& Piliers = Table<TXiPilierDeCompetence>(FBase);
  auto& Paliers = Table<TXiPalier>(FBase);
  auto& Liens = Table<TXiRelationPalierPilierDeCompetence>(FBase);
  Integer Haut = -1, Bas = 0;
  for (const Cardinal N : Piliers.ListeNumeros()) {
    Haut = std::max(Haut, Piliers.Lire(N).Ordre);
    Bas = std::min(Bas, Piliers.Lire(N).Ordre);
  }
  // Haut and Bas now lie outside the orders in use: with pillars at 0 to 7, Haut is 8 and Bas is
  // -1. Haut is raised before each use, so the first pillar sent up gets 9, then 10; Bas is
  // lowered after use, giving -1, then -2.
  ++Haut;
  --Bas;
  for (const TNoeudXml& Noeud : FDocument->Racine().SelectionnerElements(u"//PilierDeCompetence")) {
    const String Code = Noeud.Attribut(u"Code");
    if (AFiltre && Code != *AFiltre) continue;
    Cardinal Pilier = Code.empty() ? 0 : Piliers.ChercherParCode(Code, true);
    // Such a pillar is passed over whole, links and elements included, even during a full import.
    if (Pilier != 0 && Piliers.Lire(Pilier).DepuisXML && Piliers.EstPilierUtilisateur(Pilier)) continue;
    const Integer Ordre = OrdreDe(Noeud);
    const String Libelle = Noeud.Attribut(u"Libelle"), LibelleCourt = Noeud.Attribut(u"LibelleCourt");
    if (Pilier != 0) {
      const TypePilierDeCompetence Ancien = Piliers.Lire(Pilier);
      if (!Ancien.DepuisXML || FImportSocleComm) {
        if (Ancien.Code != Code || Ancien.Libelle != Libelle || Ancien.LibelleCourt != LibelleCourt)
          Services().ModifierCodeEtLibellesPilierDeCompetence(FBase, Pilier, Code, Libelle, LibelleCourt);
        // The pillar holding the order itself is no clash.
        Integer O = Ordre;
        const Cardinal Occupant = Piliers.ChercherParOrdre(O);
        if (Occupant != 0 && Occupant != Pilier) {
          ++Haut;
          // With FOlderOrdreWins the pillar already at this order keeps it and the imported one
          // goes to the end; otherwise the occupant goes to the end and the imported pillar takes
          // the file's order.
          if (FOlderOrdreWins) {
            O = Haut;
          } else {
            try {
              Services().ModifierOrdrePilierDeCompetence(FBase, Occupant, Haut);
            } catch (const std::exception&) {
              JournaliserExceptionIgnoree(u"TImportateurCompetences.ImporterPiliers");
            }
          }
        }
        if (Piliers.Lire(Pilier).Ordre != O) Services().ModifierOrdrePilierDeCompetence(FBase, Pilier, O);
      }
    } else {
      // For a new pillar the occupant gives way whatever FOlderOrdreWins says. It goes to a
      // negative order, and must go before the creation so that the order is free by then.
      if (const Cardinal Occupant = Piliers.ChercherParOrdre(Ordre))
        Services().ModifierOrdrePilierDeCompetence(FBase, Occupant, Bas--);
      TypePilierDeCompetence P{};
      Piliers.InitialiserContenu(P);
      P.Libelle = Libelle;
      P.LibelleCourt = LibelleCourt;
      P.Code = Code;
      P.Ordre = Ordre;
      P.OrigineCreation = TXiPilierDeCompetence::OrigineCreationDeCode(Code);
      P.DepuisXML = true;
      Pilier = Services().CreerPilierDeCompetence(FBase, P);
    }
    FPiliers.insert(Pilier);
    // Each child element of a pillar stands for its link with one stage, and the children of that
    // link are the elements of the pair.
    for (const TNoeudXml& Enfant : ElementsEnfants(Noeud)) {
      const String CodePalier = Enfant.Attribut(u"IDPalier");
      const Cardinal Palier = CodePalier.empty() ? 0 : Paliers.GetNumeroPalierDeCode(CodePalier);
      // A link must name a stage: one whose stage the base lacks is passed over.
      if (Palier == 0) {
        AjouterEvenementSiPublie(u"Base", u"Anomalie", u"Référentiel de compétences : palier inconnu " + CodePalier,
                                 Code, 1);
        continue;
      }
      Cardinal Lien = Liens.GetNumeroRelation(Palier, Pilier);
      // A link that came from the XML is rewritten in a full import alone, but in both cases it is
      // recorded and its elements are still walked.
      if (Lien == 0 || !Liens.Lire(Lien).DepuisXML || FImportSocleComm) {
        TypeRelationPalierPilierDeCompetence R{};
        if (Lien != 0)
          R = Liens.Lire(Lien);
        else
          Liens.InitialiserContenu(R);
        R.NumeroPalier = Palier;
        R.NumeroPilierDeCompetence = Pilier;
        R.LectureSeule = VraiDe(Enfant, u"LectureSeule");
        // Starts at false on every rewrite; ImporterCompetences sets it to true again when a
        // competence under the link holds a sub-item, which takes depth 3.
        R.AvecSousItems = false;
        R.ReferenceBO = Enfant.Attribut(u"ReferenceBO");
        R.AvecValidationDomaine = false;
        R.DepuisXML = true;
        // The order in the stage is the pillar's order as written in the file, even when a clash
        // gave the pillar itself another one.
        R.OrdreDansPalier = Ordre;
        R.IdLPC = Enfant.Attribut(u"IdLPC");
        R.CodeNOTANET = Enfant.Attribut(u"CodeNOTANET");
        const Cardinal Occupant = Liens.GetNumeroRelationDOrdre(Palier, R.OrdreDansPalier);
        // The link already at this order moves to the stage's next free one, whatever
        // FOlderOrdreWins says, before the imported link is written.
        if (Occupant != 0 && Occupant != Lien) {
          TypeRelationPalierPilierDeCompetence Deplace = Liens.Lire(Occupant);
          Deplace.OrdreDansPalier = Liens.GetProchainOrdreDansPalier(Palier);
          Services().ModifierRelationPalierPilierDeCompetence(FBase, Occupant, Deplace);
        }
        if (Lien == 0)
          Lien = Services().CreerRelationPalierPilierDeCompetence(FBase, R);
        else if (!(Liens.Lire(Lien) == R))
          Services().ModifierRelationPalierPilierDeCompetence(FBase, Lien, R);
      }
      FLiens.insert(Lien);
      // The last argument becomes EstReferenceParBO of the sub-items below: false for pillar P8,
      // true for the others.
      if (AProfondeur >= 1) ImporterElements(Enfant, Pilier, Palier, Lien, AProfondeur, Code != u"P8");
    }
  }
}

void TImportateurCompetences::ImporterElements(const TNoeudXml& ALien, Cardinal APilier, Cardinal APalier,
                                               Cardinal ALienNumero, Integer AProfondeur, bool AReferenceBO) {
  auto& Elements = Table<TXiElementPilierDeCompetence>(FBase);
  for (const TNoeudXml& Noeud : ElementsEnfants(ALien)) {
    const Integer Ordre = OrdreDe(Noeud);
    const String Libelle = Noeud.Attribut(u"Libelle");
    // An element is recognised by pillar, stage and order, not by its label. If the file puts a
    // new label at order 2, the element at order 2 is renamed and keeps its competences.
    Cardinal Element = Elements.GetNumeroElement(APilier, APalier, Ordre);
    if (Element != 0) {
      const TypeElementPilierDeCompetence E = Elements.Lire(Element);
      if ((!E.DepuisXML || FImportSocleComm) && E.Libelle != Libelle)
        Services().ModifierLibelleElementPilierDeCompetence(FBase, Element, Libelle);
    } else {
      TypeElementPilierDeCompetence E{};
      Elements.InitialiserContenu(E);
      E.CodeReference = Noeud.Attribut(u"CodeReference");
      E.Ordre = Ordre;
      E.Libelle = Libelle;
      E.NumeroPilierDeCompetence = APilier;
      E.NumeroPalier = APalier;
      try {
        Element = Services().CreerElementPilierDeCompetence(FBase, E);
      } catch (const std::exception&) {
        JournaliserExceptionIgnoree(u"TImportateurCompetences.ImporterElements");
      }
    }
    // An element that couldn't be created is skipped with all that the file holds below it; the
    // following ones are still imported.
    if (Element == 0) continue;
    FElements.insert(Element);
    if (AProfondeur >= 2) ImporterCompetences(Noeud, APilier, Element, ALienNumero, AProfondeur, AReferenceBO);
  }
}

void TImportateurCompetences::ImporterCompetences(const TNoeudXml& AElementNoeud, Cardinal APilier,
                                                  Cardinal AElement, Cardinal ALien, Integer AProfondeur,
                                                  bool AReferenceBO) {
  auto& Competences = Table<TXiCompetence>(FBase);
  auto& Liens = Table<TXiRelationPalierPilierDeCompetence>(FBase);
  // Computed once for the element, then advanced by Conflit at each clash, so two records moved in
  // the same pass don't get the same order. With competences at 0, 1, 2 it is 3.
  Integer Suivant = OrdreSuivant(Competences, Competences.GetListeCompetencesDElement(AElement));
  for (const TNoeudXml& Noeud : ElementsEnfants(AElementNoeud)) {
    const String Id = Noeud.Attribut(u"ID");
    // The identifier is looked up without regard to the element, so a competence the file now
    // places elsewhere is found and moved by Remplir, not created a second time.
    Cardinal Competence = Id.empty() ? 0 : Competences.GetNumeroCompetenceDIdCompetence(Id);
    const auto Remplir = [&](TypeCompetence& C) {
      C.NumeroElementPilierDeCompetence = AElement;
      C.IdCompetence = Id;
      C.Ordre = OrdreDe(Noeud);
      C.CodeReference = Noeud.Attribut(u"CodeReference");
      C.Libelle = Noeud.Attribut(u"LibelleEtendu");
      C.IdLPC = Noeud.Attribut(u"IdLPC");
    };
    // Another competence of the element at the record's order: one of the two moves past the
    // element's orders.
    const auto Conflit = [&](TypeCompetence& C, Cardinal ASoi) {
      // Needs the file's order already in C, so Remplir runs first. ASoi is the competence being
      // written, 0 for a new one, which keeps a record from clashing with itself.
      const Cardinal Occupant = Competences.GetNumeroCompetence(AElement, C.Ordre);
      if (Occupant == 0 || Occupant == ASoi) return;
      if (FOlderOrdreWins) {
        C.Ordre = ++Suivant;
        return;
      }
      try {
        TypeCompetence Deplace = Competences.Lire(Occupant);
        Deplace.Ordre = Suivant;
        Services().ModifierCompetence(FBase, Occupant, Deplace);
      } catch (const std::exception&) {
        JournaliserExceptionIgnoree(u"TImportateurCompetences.ImporterCompetences");
      }
      ++Suivant;
    };
    try {
      if (Competence != 0) {
        const TypeCompetence Ancienne = Competences.Lire(Competence);
        if (!Ancienne.DepuisXML || FImportSocleComm) {
          TypeCompetence C = Ancienne;
          Remplir(C);
          // Compared before the clash is handled: a competence the file doesn't change displaces
          // nothing and isn't written.
          if (!CompetencesEgales(C, Ancienne)) {
            Conflit(C, Competence);
            Services().ModifierCompetence(FBase, Competence, C);
          }
        }
      } else {
        TypeCompetence C{};
        Competences.InitialiserContenu(C);
        Remplir(C);
        Conflit(C, 0);
        Competence = Services().CreerCompetence(FBase, C);
      }
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"TImportateurCompetences.ImporterCompetences");
      // Zero makes the test below skip this competence and its sub-items, while the loop goes on
      // with the next one.
      Competence = 0;
    }
    if (AProfondeur < 3 || Competence == 0) continue;
    FCompetences.insert(Competence);
    // Looks for sub-items at any depth under the competence, not just among its direct children,
    // as ImporterSousItems does.
    if (Noeud.SelectionnerElements(u".//SousItem").empty()) continue;
    if (ALien != 0 && !Liens.Lire(ALien).AvecSousItems)
      Services().ModifierAvecSousItemsRelationPalierPilier(FBase, ALien, true);
    ImporterSousItems(Noeud, APilier, Competence, AReferenceBO);
  }
}

void TImportateurCompetences::ImporterSousItems(const TNoeudXml& ACompetenceNoeud, Cardinal APilier,
                                                Cardinal ACompetence, bool AReferenceBO) {
  auto& SousItems = Table<TXiSousItem>(FBase);
  auto& Piliers = Table<TXiPilierDeCompetence>(FBase);
  Integer Suivant = OrdreSuivant(SousItems, SousItems.GetListeSousItemsDeCompetence(ACompetence));
  for (const TNoeudXml& Noeud : ACompetenceNoeud.SelectionnerElements(u".//SousItem")) {
    // One try per sub-item: a record that fails is journalled and the others are still imported.
    try {
      TypeSousItem S{};
      SousItems.InitialiserContenu(S);
      S.NumeroCompetence = ACompetence;
      S.Libelle = Noeud.Attribut(u"Libelle");
      S.NumeroProfesseur = 0;
      S.NumeroPersonnel = 0;
      S.EstReferenceParBO = AReferenceBO;
      Int64 Ordre = 0;
      // Stricter than OrdreDe: an unreadable order rejects the sub-item. Read as 0, it could match
      // and overwrite the sub-item that really is at order 0, since the order serves to find
      // records here.
      if (!EssayerEntierDecimal(Noeud.Attribut(u"Ordre"), Ordre, std::numeric_limits<Integer>::min(),
                                std::numeric_limits<Integer>::max()))
        throw EConvertError(u"SousItem : ordre « " + Noeud.Attribut(u"Ordre") + u" » invalide");
      S.Ordre = static_cast<Integer>(Ordre);
      S.Optionnel = VraiDe(Noeud, u"Optionnel");
      S.IdSousItem = Noeud.Attribut(u"ID");
      const bool AvecCode = Noeud.AttributPresent(u"Code");
      if (AvecCode) S.Code = Noeud.Attribut(u"Code");
      // The code is tried first, so a sub-item that changed order or competence is still
      // recognised; the order within the competence is the fallback when there is no code or it is
      // unknown.
      Cardinal SousItem = S.Code.empty() ? 0 : SousItems.GetNumeroSousItemDeCode(S.Code);
      if (SousItem == 0) SousItem = SousItems.GetNumeroSousItem(ACompetence, S.Ordre);
      // Without a code in the file a sub-item keeps its own; a new one of INFCOM gets the next
      // generated code (a code generated again at each import would change it every time).
      if (!AvecCode && SousItem != 0)
        S.Code = SousItems.Lire(SousItem).Code;
      else if (!AvecCode && APilier != 0 && APilier == Piliers.GetPilierINFCOM())
        S.Code = TRequetesSousItem(&Piliers, &SousItems).GetCodeNouveauSousItem(APilier);
      // Same rule as for competences: the imported sub-item moves when FOlderOrdreWins is set, the
      // occupant otherwise. It changes S directly, so it must run before S is compared or written.
      const auto Conflit = [&](Cardinal ASoi) {
        const Cardinal Occupant = SousItems.GetNumeroSousItem(ACompetence, S.Ordre);
        if (Occupant == 0 || Occupant == ASoi) return;
        if (FOlderOrdreWins) {
          S.Ordre = ++Suivant;
          return;
        }
        try {
          TypeSousItem Deplace = SousItems.Lire(Occupant);
          Deplace.Ordre = Suivant;
          Services().ModifierSousItem(FBase, Occupant, Deplace);
        } catch (const std::exception&) {
          JournaliserExceptionIgnoree(u"TImportateurCompetences.ImporterSousItems");
        }
        ++Suivant;
      };
      if (SousItem != 0) {
        const TypeSousItem Ancien = SousItems.Lire(SousItem);
        if (!Ancien.DepuisXML || FImportSocleComm) {
          // These two fields don't come from the file. Taking them from the existing record keeps
          // its origin and lets the comparison below see real changes alone.
          S.Ident = Ancien.Ident;
          S.DepuisXML = Ancien.DepuisXML;
          Conflit(SousItem);
          if (!(Ancien == S)) Services().ModifierSousItem(FBase, SousItem, S);
        }
      } else {
        Conflit(0);
        SousItem = Services().CreerSousItem(FBase, S);
      }
      if (SousItem != 0) FSousItems.insert(SousItem);
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"TImportateurCompetences.ImporterSousItems");
    }
  }
}

bool TImportateurCompetences::Supprimer(const char16_t* ANomStocke, Cardinal ANumero) {
  return Services().SupprimerReferentielApresChargement(FBase, ANomStocke, ANumero, CRaisonPurge);
}

// Sub-items go before the competence that holds them. The first one that can't be deleted stops
// the work, and the competence stays with what remains.
void TImportateurCompetences::SupprimerCompetence(Cardinal ACompetence) {
  auto& SousItems = Table<TXiSousItem>(FBase);
  for (const Cardinal S : SousItems.GetListeSousItemsDeCompetence(ACompetence))
    if (!Supprimer(u"SOUSITEM", S)) return;
  Supprimer(u"COMPETENCE", ACompetence);
}

void TImportateurCompetences::SupprimerElement(Cardinal AElement) {
  auto& Competences = Table<TXiCompetence>(FBase);
  for (const Cardinal C : Competences.GetListeCompetencesDElement(AElement)) SupprimerCompetence(C);
  // The list is read again after the deletions: an element that still holds a competence is kept,
  // so none is left pointing to a missing element.
  if (Competences.GetListeCompetencesDElement(AElement).empty()) Supprimer(u"ELEMENTPILIERDECOMPETENCE", AElement);
}

// Works from the links inwards: read-only XML links the import didn't meet, then stages and
// pillars left without links, then the contents of the imported links. The first step has to come
// first, since it is what leaves a stage or pillar without links. A refused deletion tested here
// ends the whole purge; what is already deleted stays so.
void TImportateurCompetences::SupprimerNonImportes() {
  auto& Liens = Table<TXiRelationPalierPilierDeCompetence>(FBase);
  auto& Paliers = Table<TXiPalier>(FBase);
  auto& Piliers = Table<TXiPilierDeCompetence>(FBase);
  auto& Elements = Table<TXiElementPilierDeCompetence>(FBase);
  auto& Competences = Table<TXiCompetence>(FBase);
  auto& SousItems = Table<TXiSousItem>(FBase);
  if (FImportSocleComm) {
    for (const Cardinal L : Liens.GetEnsembleRelationsLectureSeuleDepuisXML())
      if (!FLiens.count(L) && !Supprimer(u"RELATIONPALIERPILIERDECOMPETENCE", L)) return;
    // A stage or pillar goes with the elements it still holds.
    for (const Cardinal P : Paliers.ListeNumeros()) {
      // A stage absent from the file survives as long as one link still uses it, for example a
      // link that isn't read-only. The same goes for pillars below.
      if (FPaliers.count(P) || !Liens.GetListeRelationsDePalier(P).empty()) continue;
      for (const Cardinal E : Elements.GetListeElementsDePalier(P)) SupprimerElement(E);
      if (Elements.GetListeElementsDePalier(P).empty() && !Supprimer(u"PALIER", P)) return;
    }
    for (const Cardinal P : Piliers.ListeNumeros()) {
      if (FPiliers.count(P) || !Liens.GetListeRelationsDePilier(P).empty()) continue;
      for (const Cardinal E : Elements.GetListeElementsDePilierTousPaliers(P)) SupprimerElement(E);
      if (Elements.GetListeElementsDePilierTousPaliers(P).empty() && !Supprimer(u"PILIERDECOMPETENCE", P)) return;
    }
  }
  // Only the pairs of pillar and stage the import handled are searched, so elements under other
  // links aren't touched here.
  for (const Cardinal L : FLiens) {
    if (!Liens.ArticleExiste(L)) continue;
    const TypeRelationPalierPilierDeCompetence R = Liens.Lire(L);
    for (const Cardinal E : Elements.GetListeElementsDePilier(R.NumeroPilierDeCompetence, R.NumeroPalier)) {
      if (!FElements.count(E)) {
        // Removing the element takes its competences and sub-items along, so there is no need to
        // go down into it; the same holds for a competence below.
        SupprimerElement(E);
        continue;
      }
      for (const Cardinal C : Competences.GetListeCompetencesDElement(E)) {
        if (!FCompetences.count(C)) {
          SupprimerCompetence(C);
          continue;
        }
        for (const Cardinal S : SousItems.GetListeSousItemsDeCompetence(C))
          if (!FSousItems.count(S) && !Supprimer(u"SOUSITEM", S)) return;
      }
    }
  }
}

// A failure is journalled and goes no further, so the read of the base can continue. What was
// imported before it is not undone.
void TImportateurCompetences::TraiterPostLecture() {
  try {
    ImporterReferentiel(3, FPurge);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TImportateurCompetences.TraiterPostLecture");
  }
}

// Goes from the base to its pillar table, that table's stored layout and its converter dictionary,
// and gives null as soon as one step is missing. The pointer is borrowed: the dictionary owns the
// importer.
TImportateurCompetences* TImportateurCompetenceFactrory::ImportateurDeConversion(TBaseXi* ABase) {
  auto* Piliers = ABase ? ABase->ChercherTable<TXiPilierDeCompetence>() : nullptr;
  auto* Net = Piliers ? dynamic_cast<TNetXi*>(Piliers->GetPersistance().get()) : nullptr;
  TDictionnaireConvertisseurs* D = Net ? Net->GetConvertisseurs() : nullptr;
  return D ? dynamic_cast<TImportateurCompetences*>(D->Get(CNomConvertisseurXMLCompetences)) : nullptr;
}

// During a conversion the base's own importer is reused, which saves loading the file again, and
// its options are replaced by these. Otherwise a new one is built, and its constructor's
// exceptions, such as the one for a missing file, reach the caller.
TRef<TImportateurCompetences> TImportateurCompetenceFactrory::GetImportateurCompetence(TBaseXi* ABase,
                                                                                      bool AOlderOrdreWins,
                                                                                      bool AImportSocleComm) {
  TRef<TImportateurCompetences> Importateur(ImportateurDeConversion(ABase));
  if (!Importateur)
    Importateur = TRef<TImportateurCompetences>(
        Creer<TImportateurCompetences>(ABase, true, CheminReferentielCompetences(), AOlderOrdreWins).get());
  Importateur->DefinirOptions(AOlderOrdreWins, AImportSocleComm);
  return Importateur;
}

void ImporterPaliersDuReferentiel(TBaseXi* ABase) {
  // Without an importer in the dictionary nothing happens: this path never loads the file itself.
  if (TImportateurCompetences* I = TImportateurCompetenceFactrory::ImportateurDeConversion(ABase)) {
    I->DefinirOptions(false, true);
    I->ImporterPaliers();
  }
}

void RechargerSousItemsINFCOMDepuisXML(TBaseXi* ABase) {
  // Obtained before the pillar is looked up, so a missing file raises an exception even in a base
  // that has no INFCOM pillar.
  const TRef<TImportateurCompetences> I = TImportateurCompetenceFactrory::GetImportateurCompetence(ABase, false, true);
  const Cardinal Infcom = Table<TXiPilierDeCompetence>(ABase).GetPilierINFCOM();
  if (Infcom == 0) return;
  // Depth 3 is needed to reach the sub-items; the pillar, its links, elements and competences are
  // brought up to date on the way, and nothing is purged.
  I->ImporterPilier(Table<TXiPilierDeCompetence>(ABase).Lire(Infcom).Code, 3);
}

}  // namespace qv
