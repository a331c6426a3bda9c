/*
 * Builds the XML document of a detailed import report while an import runs, saves it to a file or
 * to the school base, and loads it back. DefinitionTable comes first: it creates the tree and the
 * Lecture branch that the recording methods need. AjouterLigneLue then opens a line; the values
 * read go under the line node they are given, while created, modified and deleted entities go
 * under the last line opened, kept in FDerniereLigne. Values of secret fields are replaced by a
 * mask before they reach the Texte and Valeur entries, so saving needs no masking step of its own.
 */
#include "imports/report/ImportRapportDetaille.h"

#include "imports/engine/ChampsSecretsImport.h"

#include <fstream>
#include <iterator>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/serial/FluxSerialisable.h"
#include "core/serial/Resultat.h"
#include "core/systeme/QVPath.h"
#include "imports/engine/ImportExportView.h"
#include "imports/report/NoeudsRapport.h"
#include "school/services/communication/ServiceRapportDImport.interface.h"
#include "school/tables/communication/TableDor_RapportDImport.h"
#include "services/ServiceDeListe.h"
#include "tables/BaseXi.h"
#include "users/GestionUtilisateurConnecte.h"

namespace qv {

using namespace rapport;

QV_RESOURCESTRING(SRapportCopierColler, u"Copier/Coller")

const String CValeurMasqueeRapport = u"********";


namespace {

// The machine's short date and long time, as the French settings write them.
String TexteDateHeure(TDateTime ADate) {
  // The text is put together by hand, so it does not depend on the regional settings of the
  // machine. Milliseconds are decoded because the call returns them, but they are not written.
  Word A, M, J, H, Mi, S, Ms;
  DecodeDateTime(ADate, A, M, J, H, Mi, S, Ms);
  // IntToStr does not pad: 7 becomes 07 here and 12 stays 12. The year is padded to four digits in
  // the same way, 987 giving 0987.
  const auto Deux = [](Word V) { return String(V < 10 ? u"0" : u"") + IntToStr(V); };
  String Annee = IntToStr(A);
  while (Annee.size() < 4) Annee.insert(Annee.begin(), u'0');
  return Deux(J) + u"/" + Deux(M) + u"/" + Annee + u" " + Deux(H) + u":" + Deux(Mi) + u":" + Deux(S);
}

// Appends a new element at each call, even when one of that name exists. An empty text still gives
// the element, without a text node, so that the tag is present.
void AjouterTexte(TNoeudXml& AParent, StringView ANom, StringView ATexte) {
  TNoeudXml E = AParent.AjouterElement(ANom);
  if (!ATexte.empty()) E.AjouterTexte(TexteXml(ATexte));
}

// Replaces the element's value, where AjouterTexte would add a second element: used for entries
// that keep only their latest value.
void DefinirTexte(TNoeudXml AElement, StringView ATexte) { AElement.DefinirValeur(TexteXml(ATexte)); }

// Stored values go through TexteXml, so a recording method that looks up a name or compares a
// value must convert its own side the same way, or the two may not match.
void DefinirAttribut(TNoeudXml AElement, StringView ANom, StringView AValeur) {
  AElement.DefinirAttribut(ANom, TexteXml(AValeur));
}

// Every occurrence of the credential's texts in a message masked.
String MessageMasque(String AMessage, std::initializer_list<StringView> AValeurs) {
  for (StringView V : AValeurs) {
    // A blank value is skipped: an empty pattern is found at each position, which would fill the
    // message with masks, and a value of spaces would mask the gaps between words.
    if (EstBlanc(V)) continue;
    // The search resumes after the mask just written. Starting again at P would loop without end
    // for a value such as a single asterisk, which the mask itself contains.
    for (size_t P = AMessage.find(V); P != String::npos; P = AMessage.find(V, P + CValeurMasqueeRapport.size()))
      AMessage.replace(P, V.size(), CValeurMasqueeRapport);
  }
  return AMessage;
}

// Names and values alternate. The bound I + 1 drops a last name without a value: the three texts
// Ville, Lyon, Code give one field, Ville with Lyon.
TListeChampRapport ListeDePaires(std::initializer_list<String> APaires, Boolean AModifie) {
  TListeChampRapport L;
  const String* P = APaires.begin();
  for (size_t I = 0; I + 1 < APaires.size(); I += 2) L.Ajouter(P[I], P[I + 1], AModifie);
  return L;
}

// The spans [debut, fin) of the columns of a raw line, cut as the text sources cut it.
std::vector<std::pair<size_t, size_t>> EtenduesColonnes(StringView ALigne, WideChar ASeparateur) {
  // With a semicolon as separator, the eight characters a;"b;c"; give [0,1), [2,7) and [8,8). The
  // quotes belong to the span, the separators to none, and the separator inside quotes does not
  // cut. The rank of a span in the result is the column's index from 0, which TexteMasque compares
  // with FColonnesMasquees.
  std::vector<std::pair<size_t, size_t>> R;
  const size_t N = ALigne.size();
  // An empty line has no column at all, and the loop below can then read ALigne[P] at once.
  if (N == 0) return R;
  size_t P = 0;
  for (;;) {
    const size_t Debut = P;
    if (ALigne[P] == u'"') {
      ++P;
      bool Fermee = false;
      while (P < N) {
        if (ALigne[P] == u'"') {
          // Two quotes in a row inside a quoted column stand for one quote character, so both are
          // skipped and the column goes on.
          if (P + 1 < N && ALigne[P + 1] == u'"') {
            P += 2;
            continue;
          }
          ++P;
          Fermee = true;
          break;
        }
        ++P;
      }
      R.emplace_back(Debut, P);
      // A quote that is not closed takes the rest of the line into its span, separators included,
      // so masking such a column hides everything up to the end.
      if (!Fermee || P >= N) return R;
      // Text stuck to a closing quote makes a span of its own: "ab"x;c gives [0,4), [4,5) and
      // [6,7), so c has index 2 and not 1.
      if (ALigne[P] != ASeparateur) {
        const size_t Fin = std::min(ALigne.find(ASeparateur, P), N);
        R.emplace_back(P, Fin);
        P = Fin;
        if (P >= N) return R;
      }
    } else {
      const size_t Fin = std::min(ALigne.find(ASeparateur, P), N);
      R.emplace_back(Debut, Fin);
      P = Fin;
      if (P >= N) return R;
    }
    ++P;
    // A separator at the very end opens a last, empty column. Without this test the next turn
    // would read past the end of the line.
    if (P == N) {
      R.emplace_back(N, N);
      return R;
    }
  }
}

}  // namespace

TRapportDetaille::TRapportDetaille() = default;
TRapportDetaille::~TRapportDetaille() = default;

// Gives back the row it receives, whatever the other arguments: 7 gives 7.
Integer TRapportDetaille::GetLigneTri(TypeLigneDeRapport, Integer ARow, const String&, const String&) { return ARow; }
String TRapportDetaille::GetNomChampTri(Integer, TypeLigneDeRapport) { return {}; }

// Without a document the root is a null node. The recording methods rely on this: they test EstNul
// on the branch they need and then record nothing.
TNoeudXml TRapportDetaille::Racine() const { return LeDoc ? LeDoc->Racine() : TNoeudXml(); }
TNoeudXml TRapportDetaille::Lecture() const { return Enfant(Racine(), u"Lecture"); }
TNoeudXml TRapportDetaille::Parametres() const { return Enfant(Racine(), u"Parametres"); }

// Empty when no document has been started or loaded.
std::string TRapportDetaille::VersOctets() const { return LeDoc ? LeDoc->VersOctets(true) : std::string(); }

// ---- Recording -------------------------------------------------------------------------------

void TRapportDetaille::DefinitionTable(Integer ATypeSource, const TViewSourceImportTxt* AViewSource,
                                       const TViewImportExportTable& AViewTable, const TCorrespondanceImport& ACorresp) {
  // Replaces any earlier document, so what pointed into it or described it is reset just below: a
  // line left in FDerniereLigne would belong to the old tree, and old masked columns would apply
  // to the new file.
  LeDoc.emplace(u"Import");
  FNumeroLigne = 0;
  FDerniereLigne = {};
  FUneErreur = false;
  FColonnesMasquees.clear();
  NomTable = AViewTable.Libelle();
  TNoeudXml R = LeDoc->Racine();
  AjouterTexte(R, u"Table", NomTable);
  AjouterTexte(R, u"Date", TexteDateHeure(Now()));
  TNoeudXml P = R.AjouterElement(u"Parametres");
  AjouterTexte(P, u"Origine", IntToStr(ATypeSource));
  const Boolean Clipboard = ATypeSource == COrigineRapportClipboard;
  AjouterTexte(P, u"Fichier_source", Clipboard ? Texte(SRapportCopierColler) : AViewTable.FNomFichier);
  // Raw lines can be cut into columns only for a text file or a paste whose source view is given.
  // For other sources FSeparateur is not set here, and TexteMasque hides the whole line instead of
  // cutting it.
  FAvecColonnes = AViewSource != nullptr && (ATypeSource == COrigineRapportTexte || Clipboard);
  if (FAvecColonnes) {
    // The number of skipped lines counts only when the source declares a header; otherwise 0 is
    // written, whatever number the view holds.
    AjouterTexte(P, u"Lignes_entete", IntToStr(AViewSource->FAvecEntete ? AViewSource->FNePasImporterXPremieresLignes : 0));
    AjouterTexte(P, u"Separateur_champ", String(1, AViewSource->FSeparateurChamps));
    AjouterTexte(P, u"Nb_champs_source", IntToStr(ACorresp.NbChampsSources()));
    AjouterTexte(P, u"Nb_champs_associes", IntToStr(ACorresp.NbChampsAssocies()));
    FSeparateur = AViewSource->FSeparateurChamps;
  }
  TNoeudXml A = R.AjouterElement(u"Associations");
  // Columns are numbered from 1 in the correspondence and in the document, but from 0 in
  // FColonnesMasquees: a secret field mapped to column 3 stores 2. The set must be filled before
  // the first AjouterLigneLue, which masks the raw text as it records it.
  for (Integer I = 1; I <= ACorresp.NbChampsSources(); ++I) {
    const TChampImport* C = ACorresp.GetAssocie(IntToStr(I));
    if (C == nullptr) continue;
    TNoeudXml Champ = A.AjouterElement(u"Champ");
    DefinirAttribut(Champ, u"numero", IntToStr(I));
    AjouterTexte(Champ, u"Nom", C->Nom());
    AjouterTexte(Champ, u"Libelle", AViewTable.GetLibelleChampParNom(C->GetPath(), true));
    if (EstChampSecretImport(C->Nom())) FColonnesMasquees.insert(I - 1);
  }
  R.AjouterElement(u"Lecture");
}

void TRapportDetaille::DefinirEntitePrincipale(const String& AEntite, const String& ACode) {
  TNoeudXml P = Parametres();
  // Called before DefinitionTable, this leaves NomEntite unchanged too. The file form of
  // EnregistrerRapport depends on that name to decide whether it writes.
  if (P.EstNul()) return;
  NomEntite = AEntite;
  TNoeudXml E = P.AjouterElement(u"Entite_principale");
  DefinirAttribut(E, u"nom", AEntite);
  DefinirAttribut(E, u"code", ACode);
}

void TRapportDetaille::DefinirEntiteAutre(const String& AEntite, const String& APluriel, Boolean AMasculin) {
  TNoeudXml P = Parametres();
  if (P.EstNul()) return;
  TNoeudXml E = P.AjouterElement(u"Entite");
  DefinirAttribut(E, u"nom", AEntite);
  // The gender is written only together with a plural. For an entity declared without one,
  // EstEntiteMasculin therefore answers false even if AMasculin was true.
  if (!APluriel.empty()) {
    DefinirAttribut(E, u"pluriel", APluriel);
    DefinirAttribut(E, u"masculin", AMasculin ? u"1" : u"0");
  }
}

void TRapportDetaille::AjouterAssociationEntite(const String& AEntite, const TListeChampRapport& AChamp,
                                                const TListeChampRapport& AAlias) {
  TNoeudXml R = Racine();
  if (Lecture().EstNul()) return;
  // The Associations element made by DefinitionTable for the main entity has no nom attribute;
  // those of other entities are found by theirs. Calling again for the same entity completes its
  // element instead of adding another.
  TNoeudXml A = EnfantAvecAttribut(R, u"Associations", u"nom", TexteXml(AEntite));
  if (A.EstNul()) {
    A = R.AjouterElement(u"Associations");
    DefinirAttribut(A, u"nom", AEntite);
  }
  // AAlias goes with AChamp by position and may be shorter: fields beyond its end, or facing an
  // empty alias, are recorded without one. For a field already present the first label stays.
  for (Integer I = 0; I < AChamp.NombreElements(); ++I) {
    const TypeChampRapport E = AChamp.GetElement(I);
    TNoeudXml C = EnfantAvecTexte(A, u"Champ", u"Nom", TexteXml(E.Nom));
    if (C.EstNul()) {
      C = A.AjouterElement(u"Champ");
      AjouterTexte(C, u"Nom", E.Nom);
      if (!E.Libelle.empty()) AjouterTexte(C, u"Libelle", E.Libelle);
    }
    if (I >= AAlias.NombreElements()) continue;
    const String Alias = AAlias.GetElement(I).Nom;
    if (Alias.empty()) continue;
    // An alias the field has already is not added twice.
    bool Present = false;
    for (const TNoeudXml& X : Enfants(C, u"Alias")) Present = Present || X.Texte() == TexteXml(Alias);
    if (!Present) AjouterTexte(C, u"Alias", Alias);
  }
}

String TRapportDetaille::TexteMasque(const String& ATexte) const {
  // With no secret field mapped to a column, the line is kept exactly as read.
  if (FColonnesMasquees.empty() || ATexte.empty()) return ATexte;
  // Where the line cannot be cut into columns, the secret value cannot be located in it, so the
  // whole text is hidden.
  if (!FAvecColonnes) return CValeurMasqueeRapport;
  const auto Etendues = EtenduesColonnes(ATexte, FSeparateur);
  String R;
  size_t Fin = 0;
  // Copies the text span by span, with the separators between them. If index 1 is masked, a;b;c
  // becomes a;********;c. An empty masked column stays empty, which still shows that the file gave
  // no value there.
  for (size_t I = 0; I < Etendues.size(); ++I) {
    const auto [D, F] = Etendues[I];
    R.append(ATexte, Fin, D - Fin);
    if (FColonnesMasquees.count(static_cast<Integer>(I)) && F > D)
      R += CValeurMasqueeRapport;
    else
      R.append(ATexte, D, F - D);
    Fin = F;
  }
  R.append(ATexte, Fin, String::npos);
  return R;
}

TNoeudXml TRapportDetaille::AjouterLigneLue(Integer ANumeroLigne, const String& ATexteLu) {
  TNoeudXml L = Lecture();
  if (L.EstNul()) return {};
  TNoeudXml Ligne = L.AjouterElement(u"Ligne");
  DefinirAttribut(Ligne, u"numero", IntToStr(ANumeroLigne));
  // A line starts without error; AjouterValeurLigneLue sets this to 1 at the first solution other
  // than SEI_OK.
  DefinirAttribut(Ligne, u"erreur", u"0");
  AjouterTexte(Ligne, u"Texte", TexteMasque(ATexteLu));
  FNumeroLigne = ANumeroLigne;
  // From here on, AjouterEntite attaches to this line the entities it records, until the next line
  // is opened. An entity must therefore be recorded after its own line and before the following
  // one.
  FDerniereLigne = Ligne;
  return Ligne;
}

void TRapportDetaille::AjouterValeurLigneLue(TNoeudXml ANoeudLigneLue, const String& ANomChamp, const String& AValeurlue) {
  AjouterValeurLigneLue(ANoeudLigneLue, ANomChamp, TypeValeur{AValeurlue, {}, {}}, SEI_OK, {}, {});
}

void TRapportDetaille::AjouterValeurLigneLue(TNoeudXml ANoeudLigneLue, const String& ANomChamp, const String& AValeurlue,
                                             TypeSolutionErreurImportation ASolution, const String& AMsgErreur) {
  AjouterValeurLigneLue(ANoeudLigneLue, ANomChamp, TypeValeur{AValeurlue, {}, {}}, ASolution, AMsgErreur, {});
}

void TRapportDetaille::AjouterValeurLigneLue(Integer ANumeroLigneLue, const String& ANomChamp,
                                             TypeSolutionErreurImportation ASolution, const String& AMsgErreur) {
  // For an error found once the line node is no longer at hand: the line is searched by its
  // number, and an unknown number records nothing. No value is passed, so a field not yet recorded
  // on the line gets an empty Valeur, which later calls do not replace. Record the value read
  // first.
  const String Numero = IntToStr(ANumeroLigneLue);
  const TNoeudXml L = EnfantAvecAttribut(Lecture(), u"Ligne", u"numero", Numero);
  if (L.EstNul()) return;
  AjouterValeurLigneLue(L, ANomChamp, TypeValeur{}, ASolution, AMsgErreur, {});
}

void TRapportDetaille::AjouterValeurLigneLue(TNoeudXml ANoeudLigneLue, const String& ANomChamp, const String& AValeurlue,
                                             TypeSolutionErreurImportation ASolution, const String& AMsgErreur,
                                             const String& AValeurCorrigee) {
  AjouterValeurLigneLue(ANoeudLigneLue, ANomChamp, TypeValeur{AValeurlue, {}, {}}, ASolution, AMsgErreur, AValeurCorrigee);
}

void TRapportDetaille::AjouterValeurLigneLue(TNoeudXml ANoeudLigneLue, const String& ANomChamp, const TypeValeur& AValeurlue,
                                             TypeSolutionErreurImportation ASolution, const String& AMsgErreur,
                                             const String& AValeurCorrigee) {
  TNoeudXml L = ANoeudLigneLue;
  // Besides a null node, a node that is not a line is refused, so values cannot land under an
  // entity element.
  if (L.EstNul() || Lecture().EstNul() || L.Nom() != u"Ligne") return;
  String Valeur = AValeurlue.Texte, Corrigee = AValeurCorrigee, Message = AMsgErreur;
  if (EstChampSecretImport(ANomChamp)) {
    // The message is masked first, while Valeur and Corrigee still hold the real texts. After the
    // two lines below, the search would look for the mask instead of the secret.
    Message = MessageMasque(Message, {Valeur, Corrigee});
    if (!Valeur.empty()) Valeur = CValeurMasqueeRapport;
    if (!EstBlanc(Corrigee)) Corrigee = CValeurMasqueeRapport;
  }
  if (!ANomChamp.empty()) {
    // Several calls for one field share one Champ element, so a value recorded as correct can
    // receive its error and solution later.
    TNoeudXml C = EnfantAvecAttribut(L, u"Champ", u"nom", TexteXml(ANomChamp));
    if (C.EstNul()) {
      C = L.AjouterElement(u"Champ");
      DefinirAttribut(C, u"nom", ANomChamp);
    }
    // The first value recorded for a field stays.
    if (!C.AttributPresent(u"Valeur")) DefinirAttribut(C, u"Valeur", Valeur);
    if (!AValeurlue.NomIcone.empty() && !C.AttributPresent(u"Icone")) DefinirAttribut(C, u"Icone", AValeurlue.NomIcone);
    if (!AValeurlue.Hint.empty() && !C.AttributPresent(u"Hint")) DefinirAttribut(C, u"Hint", AValeurlue.Hint);
    if (ASolution >= SEI_Modification && ASolution <= SEI_PasDeSolution) {
      // A blank correction is written only for an ignored value or one without solution, where it
      // shows that nothing was kept. For the other solutions it would look like a correction to an
      // empty value. Unlike Valeur, a new correction replaces the previous one.
      if (!EstBlanc(Corrigee) || ASolution == SEI_AIgnorer || ASolution == SEI_PasDeSolution) {
        TNoeudXml K = Enfant(C, u"Corrigee");
        if (K.EstNul()) K = C.AjouterElement(u"Corrigee");
        DefinirTexte(K, Corrigee);
      }
      // Errors add up, one Erreur element per call with a message, while Solution keeps only the
      // last. A field may thus show two errors and one solution.
      if (ASolution <= SEI_ValeurDefaut) {
        if (!EstBlanc(Message)) AjouterTexte(C, u"Erreur", Message);
        TNoeudXml S = Enfant(C, u"Solution");
        if (S.EstNul()) S = C.AjouterElement(u"Solution");
        DefinirTexte(S, IntToStr(static_cast<Integer>(ASolution)));
      }
    }
  }
  // Without a solution the line itself is concerned, so the message goes on the line and not on
  // the field. This also works with an empty field name. The line's Solution is written once, its
  // errors one per call.
  if (ASolution == SEI_PasDeSolution) {
    if (Enfant(L, u"Solution").EstNul()) AjouterTexte(L, u"Solution", u"4");
    if (!EstBlanc(Message)) AjouterTexte(L, u"Erreur", Message);
  }
  // Applies even when neither a field nor a message was given: the line and the whole report are
  // marked as having an error, and only a new DefinitionTable clears FUneErreur.
  if (ASolution != SEI_OK) {
    FUneErreur = true;
    DefinirAttribut(L, u"erreur", u"1");
  }
}

void TRapportDetaille::AjouterEntite(const String& ANomElement, const String& AEntite, Cardinal ANumeroArticle,
                                     Integer ANiveau, const TListeChampRapport& ADetail, TNoeudXml* AElementCree) {
  // Set to null before the early return, so that the caller can tell from it whether an element
  // was made.
  if (AElementCree) *AElementCree = {};
  TNoeudXml L = FDerniereLigne;
  if (L.EstNul() || Lecture().EstNul()) return;
  String Nom = ANomElement;
  // An entity without a record number is kept under another tag, Creation becoming Creation_autre,
  // and carries only its entity name: the return below skips level, number and fields. A deletion
  // keeps its tag either way.
  if (ANumeroArticle == 0 && Nom != u"Suppression") Nom += u"_autre";
  TNoeudXml T = L.AjouterElement(Nom);
  DefinirAttribut(T, u"entite", AEntite);
  if (AElementCree) *AElementCree = T;
  if (ANumeroArticle == 0) return;
  if (ANiveau > 0) DefinirAttribut(T, u"niveau", IntToStr(ANiveau));
  AjouterTexte(T, u"Article", IntToStr(ANumeroArticle));
  const Integer Nombre = ADetail.NombreElements();
  Integer Premier = 0;
  // From level 2 on, the first ANiveau - 1 pairs are the link texts that group the entity, and
  // only their values are written. At level 3 with five pairs, two become Lien and three become
  // Champ. With fewer pairs than the level, all of them stay fields.
  if (ANiveau >= 2 && Nombre >= ANiveau) {
    for (Integer I = 0; I < ANiveau - 1; ++I) AjouterTexte(T, u"Lien", ADetail.GetElement(I).Valeur);
    Premier = ANiveau - 1;
  }
  for (Integer I = Premier; I < Nombre; ++I) {
    const TypeChampRapport E = ADetail.GetElement(I);
    TNoeudXml C = T.AjouterElement(u"Champ");
    DefinirAttribut(C, u"nom", E.Nom);
    if (E.Modifie) DefinirAttribut(C, u"modif", u"1");
    // A secret field is settled before the comparison below. The line holds only its mask, so the
    // real value would differ from it and be written in clear.
    if (EstChampSecretImport(E.Nom)) {
      DefinirAttribut(C, u"Valeur", E.Valeur.empty() ? String() : CValeurMasqueeRapport);
      continue;
    }
    // The value is left out when the line already holds the same one under that field name, which
    // keeps the document small. A Champ without a Valeur attribute therefore means the value read
    // on the line, not an empty value.
    const TNoeudXml Lu = EnfantAvecAttribut(L, u"Champ", u"nom", TexteXml(E.Nom));
    if (Lu.EstNul() || !Lu.AttributPresent(u"Valeur") || Lu.Attribut(u"Valeur") != TexteXml(E.Valeur))
      DefinirAttribut(C, u"Valeur", E.Valeur);
  }
}

void TRapportDetaille::AjouterCreationEntite(const String& AEntite, Cardinal ANumeroArticle, const TListeChampRapport& ADetail) {
  AjouterEntite(u"Creation", AEntite, ANumeroArticle, 0, ADetail, nullptr);
}

void TRapportDetaille::AjouterCreationEntite(const String& AEntite, Cardinal ANumeroArticle,
                                             std::initializer_list<String> APaires) {
  AjouterEntite(u"Creation", AEntite, ANumeroArticle, 0, ListeDePaires(APaires, false), nullptr);
}

void TRapportDetaille::AjouterCreationEntite(const String& AEntite, Cardinal ANumeroArticle, Integer ANiveau,
                                             std::initializer_list<String> APaires) {
  AjouterEntite(u"Creation", AEntite, ANumeroArticle, ANiveau, ListeDePaires(APaires, false), nullptr);
}

void TRapportDetaille::AjouterCreationEntiteAvecTri(const String& AEntite, Cardinal ANumeroArticle, Integer ANiveau,
                                                    const String& AValeurTri, Cardinal ANumeroTri,
                                                    std::initializer_list<String> APaires) {
  TNoeudXml T;
  // T receives the element just added and stays null when no line is open. An entity without a
  // record number gets its Tri element as well, under the _autre tag.
  AjouterEntite(u"Creation", AEntite, ANumeroArticle, ANiveau, ListeDePaires(APaires, false), &T);
  if (T.EstNul()) return;
  TNoeudXml Tri = T.AjouterElement(u"Tri");
  DefinirAttribut(Tri, u"numero", IntToStr(ANumeroTri));
  if (!AValeurTri.empty()) Tri.AjouterTexte(TexteXml(AValeurTri));
}

void TRapportDetaille::AjouterCouleurTri(Cardinal ANumeroTri, const String& ACouleur) {
  // Colours the sort values recorded earlier under this number, on whatever line they are. The
  // whole reading is walked at each call, and entities recorded afterwards with the same number
  // stay without colour.
  const String Numero = IntToStr(ANumeroTri);
  for (const TNoeudXml& Ligne : Enfants(Lecture(), u"Ligne"))
    for (TNoeudXml N = Ligne.PremierEnfant(); !N.EstNul(); N = N.Suivant()) {
      if (!N.EstElement()) continue;
      for (TNoeudXml& Tri : Enfants(N, u"Tri"))
        if (Tri.Attribut(u"numero") == Numero) DefinirAttribut(Tri, u"couleur", ACouleur);
    }
}

void TRapportDetaille::AjouterModificationEntite(const String& AEntite, Cardinal ANumeroArticle) {
  // The pending fields are taken and emptied before recording, so they do not pass to the next
  // modified entity, even when no line is open and nothing is written.
  const TListeChampRapport Detail = ChampsModifies;
  ChampsModifies.Clear();
  AjouterEntite(u"Modification", AEntite, ANumeroArticle, 0, Detail, nullptr);
}

void TRapportDetaille::AjouterModificationEntite(const String& AEntite, Cardinal ANumeroArticle,
                                                 const TListeChampRapport& ADetail) {
  // ADetail is a reference and may be ChampsModifies itself; without this copy, the Clear below
  // would empty the detail before it is written.
  const TListeChampRapport Detail = ADetail;
  ChampsModifies.Clear();
  AjouterEntite(u"Modification", AEntite, ANumeroArticle, 0, Detail, nullptr);
}

void TRapportDetaille::AjouterModificationEntite(const String& AEntite, Cardinal ANumeroArticle,
                                                 std::initializer_list<String> APaires) {
  // The pairs given replace the pending fields, which are dropped so that they do not appear under
  // a later entity.
  ChampsModifies.Clear();
  AjouterEntite(u"Modification", AEntite, ANumeroArticle, 0, ListeDePaires(APaires, true), nullptr);
}

void TRapportDetaille::AjouterSuppressionEntite(const String& AEntite, Cardinal ANumeroArticle) {
  AjouterEntite(u"Suppression", AEntite, ANumeroArticle, 0, TListeChampRapport{}, nullptr);
}

// ---- Saving and loading ----------------------------------------------------------------------

Boolean TRapportDetaille::EnregistrerRapport(const String& ANomFichier) {
  // Without a main entity or a document there is nothing to write: no file is created and the
  // answer is still true. A failed write is not caught here, unlike in the form that saves to the
  // base.
  if (NomEntite.empty() || !LeDoc) return true;
  LeDoc->EnregistrerFichier(ANomFichier, true);
  return true;
}

Boolean TRapportDetaille::EnregistrerRapport(TBaseXi& ABase, const String& ANomFichier, TypeProduitsMessage AProduits) {
  try {
    if (!LeDoc) return false;
    const std::string Octets = LeDoc->VersOctets(true);
    TFluxSerialisable Flux;
    Flux.Write(Octets.data(), static_cast<Int64>(Octets.size()));
    // Writing leaves the position at the end of the stream; it is put back to the start for the
    // service that reads it.
    Flux.SetPosition(0);
    const TXiRapportDImport* Rapports = ABase.ChercherTable<TXiRapportDImport>();
    const TRef<IServiceRapportDImport> Service = ServiceDeListe<IServiceRapportDImport>(ABase.Services());
    if (!Rapports || !Service) return false;
    const TRef<IGestionUtilisateurConnecte> Connecte = GetGestionUtilisateurConnecte();
    // Without a connected user the author is 0, both for the search and for the record.
    const Cardinal Auteur = Connecte ? Connecte->NumeroUtilisateur() : 0;
    const Cardinal Numero = Rapports->GetNumeroParLibelleEtCreateur(ANomFichier, Auteur);
    TRef<IResultat> Resultat;
    // A report of the same label and author is overwritten only if its file exists too; otherwise
    // a new one is created.
    if (Numero != 0 && Rapports->FichierRapportExiste(Numero)) {
      Resultat = Service->Modifier(Numero, Now(), Auteur, &Flux);
    } else {
      Cardinal Cree = 0;
      Resultat = Service->Creer(ANomFichier, Now(), Auteur, &Flux, AProduits, Cree);
    }
    // Only a result that reports an error counts as a failure: a null result is taken as success.
    return !(Resultat && Resultat->EstErreur());
  } catch (const std::exception&) {
    return false;
  }
}

Boolean TRapportDetaille::Charger(TDocumentXml ADocument) {
  // A second restore into the same object fails, as its first entity already present does.
  if (LeDoc) return false;
  // The checks come before the document is taken, so a refused one leaves this object empty and
  // able to load another.
  if (ADocument.Racine().Nom() != u"Import" || Enfant(ADocument.Racine(), u"Lecture").EstNul()) return false;
  LeDoc.emplace(std::move(ADocument));
  try {
    RestaurerRapport();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

Boolean TRapportDetaille::RestaurerDepuisFichier(const String& ANomFichier) {
  try {
    return Charger(TDocumentXml::ChargerFichier(ANomFichier));
  } catch (const std::exception&) {
    return false;
  }
}

Boolean TRapportDetaille::RestaurerDepuisFichier(TBaseXi& ABase, const String& ANomFichier) {
  try {
    const TXiRapportDImport* Rapports = ABase.ChercherTable<TXiRapportDImport>();
    const TRef<IServiceRapportDImport> Service = ServiceDeListe<IServiceRapportDImport>(ABase.Services());
    if (!Rapports || !Service) return false;
    const TRef<IGestionUtilisateurConnecte> Connecte = GetGestionUtilisateurConnecte();
    // The connected user's own report of that label comes first; failing that, one found by label
    // alone is accepted, whoever created it.
    Cardinal Numero = Rapports->GetNumeroParLibelleEtCreateur(ANomFichier, Connecte ? Connecte->NumeroUtilisateur() : 0);
    if (Numero == 0) Numero = Rapports->GetNumeroParLibelle(ANomFichier);
    if (Numero == 0 || !Rapports->FichierRapportExiste(Numero)) return false;
    TFluxSerialisable Flux;
    Service->RecupererStreamFichier(Numero, &Flux);
    // The size is checked before analysis, and the test for 0 or less comes first, so a negative
    // size is not converted to a huge unsigned one.
    if (Flux.GetSize() <= 0 || static_cast<size_t>(Flux.GetSize()) > CTailleMaxDocumentXml) return false;
    const TBytes& Octets = Flux.Octets();
    return Charger(TDocumentXml::Analyser(std::string_view(reinterpret_cast<const char*>(Octets.data()), Octets.size())));
  } catch (const std::exception&) {
    return false;
  }
}

// ---- The header ------------------------------------------------------------------------------

String TRapportDetaille::GetStrDate() const { return TexteEnfant(Racine(), u"Date"); }

// For a paste, the stored source is the label Copier/Coller and not a path, so this and
// GetRepertoireFichierSource each return a piece of that label. Check GetOrigineSource first.
String TRapportDetaille::GetNomFichierSource() const { return ExtractFileName(TexteEnfant(Parametres(), u"Fichier_source")); }

String TRapportDetaille::GetRepertoireFichierSource() const {
  return ExtractFilePath(TexteEnfant(Parametres(), u"Fichier_source"));
}

Integer TRapportDetaille::GetOrigineSource() const { return EntierRapport(TexteEnfant(Parametres(), u"Origine")); }

String TRapportDetaille::GetEntitePrincipale() const { return Enfant(Parametres(), u"Entite_principale").Attribut(u"nom"); }

String TRapportDetaille::GetEntiteCode() const { return Enfant(Parametres(), u"Entite_principale").Attribut(u"code"); }

Boolean TRapportDetaille::EstEntiteMasculin(const String& AEntite) const {
  // False also for an entity that is not declared, since the attribute is then missing.
  return EnfantAvecAttribut(Parametres(), u"Entite", u"nom", AEntite).Attribut(u"masculin") == u"1";
}

String TRapportDetaille::GetEntitePluriel(const String& AEntite) const {
  return EnfantAvecAttribut(Parametres(), u"Entite", u"nom", AEntite).Attribut(u"pluriel");
}

}  // namespace qv
