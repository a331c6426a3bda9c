/*
 * Turns tables of the current school base into eight lists of text lines and writes each list as a
 * file. ExporterFichiersControleAcces pairs its line builders with the names of
 * FichiersExportControleAcces by index, so the two orders must stay the same. A builder returns
 * its lines, joined and quoted by LigneExportControleAcces; EcrireLignes then encodes them and
 * writes the file. Services and courses point to subjects, classes, groups and teachers by Ident,
 * so table numbers are turned into idents before they are written. A failure in one file becomes a
 * message and the next file is still tried.
 */
#include "imports/bases/viescolaire/VltExportControleAcces.h"

#include <algorithm>
#include <functional>
#include <set>

#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/PagesDeCode.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/teaching/VltCours.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/parameters/ParametresDor_Libelle.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Service.h"

namespace qv {

namespace {

// Keeps the last two decimal digits, with a leading zero: 7 gives "07" and 123 gives "23".
String DeuxChiffres(Word AValeur) {
  return String(1, static_cast<char16_t>(u'0' + AValeur / 10 % 10)) + static_cast<char16_t>(u'0' + AValeur % 10);
}

// "dd/mm/yyyy"; empty for no date.
String TexteDate(TDateTime ADate) { return ADate <= 0 ? String() : TexteDateJJMMAAAA(ADate); }

// Widened to 64 bits so that a large unsigned ident is not printed as a negative number. An ident
// of 0 gives "0", the text services and courses carry for a reference they lack.
String TexteIdent(Cardinal AIdent) { return IntToStr(static_cast<Int64>(AIdent)); }

using TypeLignes = std::vector<String>;

// The lines of each file, from the current base.
TypeLignes LignesEleves(TBaseXiDor& ABase, TDateTime AAujourdhui) {
  TypeLignes L;
  const TParametresAnnee& Annee = *ABase.Parametres<TParametresAnnee>();
  const TDateTime Debut = Annee.GetPremiereDate(), Fin = Annee.GetDerniereDate();
  // Today brought back inside the school year: with a year from 1 September to 5 July, an export
  // made on 20 August before it reads the groups of 1 September, and one made on 10 July those of
  // 5 July.
  const TDateTime Reference = AAujourdhui < Debut ? Debut : AAujourdhui > Fin ? Fin : AAujourdhui;
  const TXiEleve& Eleves = *ABase.Table<TXiEleve>();
  const TXiClasse& Classes = *ABase.Table<TXiClasse>();
  const TXiGroupe& Groupes = *ABase.Table<TXiGroupe>();
  const TXiRegimeEleve& Regimes = *ABase.Table<TXiRegimeEleve>();
  const TRequetesEleveVlt& Requetes = *ABase.Requetes<TRequetesEleveVlt>();
  for (Cardinal N : Eleves.ListeNumerosParIdent()) {
    const TypeEleve& E = Eleves.Lire(N);
    const Cardinal Regime = E.ScolariteActive.NumeroRegimeEleve;
    // The class column is read on the year's last day, whereas the groups below are read at
    // Reference, so the two columns can describe different dates.
    const Cardinal Classe = Requetes.ClasseDEleveALaDate(N, Fin);
    String NomsGroupes;
    // A student without a class at the reference date gets an empty groups field, whatever groups
    // could be found for that date.
    if (Requetes.ClasseDEleveALaDate(N, Reference) != 0) {
      const TypeEnsembleCardinal Siens = Requetes.GroupesDEleveALaDate(N, 0, Reference);
      // In the order of the groups table.
      for (Cardinal G : Groupes.ListeNumerosParIdent())
        if (Siens.Contient(G)) NomsGroupes += (NomsGroupes.empty() ? u"" : u", ") + Groupes.Lire(G).NomVELTRAC;
    }
    // A missing regime or class leaves its field empty instead of dropping the student. Two groups
    // or more give a text such as "A, B", which holds a comma and is therefore quoted to remain a
    // single field.
    L.push_back(LigneExportControleAcces(
        {TexteIdent(E.Ident), E.Nom, E.Prenom, TexteDate(E.InfoNaissance.Date),
         Regime != 0 && Regimes.ArticleExiste(Regime) ? Regimes.Lire(Regime).LibelleLong : String(),
         Classe != 0 && Classes.ArticleExiste(Classe) ? Classes.Lire(Classe).Nom : String(), NomsGroupes}));
  }
  return L;
}

TypeLignes LignesProfesseurs(TBaseXiDor& ABase) {
  TypeLignes L;
  const TXiProfesseur& T = *ABase.Table<TXiProfesseur>();
  for (Cardinal N : T.ListeNumerosParIdent()) {
    const TypeProfesseur& P = T.Lire(N);
    L.push_back(LigneExportControleAcces({TexteIdent(P.Ident), P.Nom, P.Prenom}));
  }
  return L;
}

TypeLignes LignesHeures(TBaseXiDor& ABase) {
  TypeLignes L;
  const TParametresLibelle& Libelles = *ABase.Parametres<TParametresLibelle>();
  // Places are numbered from 0 in the base and from 1 in the file: with 10 places a day the lines
  // run from 1 to 10. A count of 0 gives an empty file.
  const Integer P = ABase.Parametres<TParametresGrille>()->PlacesParJour();
  for (Integer I = 0; I < P; ++I) {
    const Cardinal Place = static_cast<Cardinal>(I);
    L.push_back(LigneExportControleAcces(
        {IntToStr(I + 1), Libelles.GetLibelleBornePlace(Place), Libelles.GetLibelleFinPlace(Place)}));
  }
  return L;
}

TypeLignes LignesClasses(TBaseXiDor& ABase) {
  TypeLignes L;
  const TXiClasse& T = *ABase.Table<TXiClasse>();
  // The table's own "empty" class is a placeholder record, so it gets no line; LignesGroupes
  // leaves out the empty group in the same way.
  for (Cardinal N : T.ListeNumerosParIdent())
    if (N != T.NumeroClasseVide()) L.push_back(LigneExportControleAcces({TexteIdent(T.Lire(N).Ident), T.Lire(N).Nom}));
  return L;
}

TypeLignes LignesGroupes(TBaseXiDor& ABase) {
  TypeLignes L;
  const TXiGroupe& T = *ABase.Table<TXiGroupe>();
  for (Cardinal N : T.ListeNumerosParIdent())
    if (N != T.NumeroGroupeVide())
      L.push_back(LigneExportControleAcces({TexteIdent(T.Lire(N).Ident), T.Lire(N).NomVELTRAC}));
  return L;
}

TypeLignes LignesMatieres(TBaseXiDor& ABase) {
  TypeLignes L;
  const TXiMatiere& T = *ABase.Table<TXiMatiere>();
  for (Cardinal N : T.ListeNumerosParIdent()) {
    const TypeMatiere& M = T.Lire(N);
    L.push_back(LigneExportControleAcces({TexteIdent(M.Ident), M.Code, M.Libelle, M.LibelleLong}));
  }
  return L;
}

TypeLignes LignesServices(TBaseXiDor& ABase) {
  TypeLignes L;
  const TXiService& T = *ABase.Table<TXiService>();
  // Ident of the record behind a table number, or 0 when the number is 0 or its record no longer
  // exists. It is generic so that one test covers the four tables a service refers to.
  const auto Ident = [&](auto* ATable, Cardinal ANumero) {
    return ANumero != 0 && ATable->ArticleExiste(ANumero) ? ATable->IdentDeNumero(ANumero) : 0u;
  };
  for (Cardinal N : T.ListeNumerosParIdent()) {
    const TypeService& S = T.Lire(N);
    // Services of another kind are left out, as are those bearing both a class and a group. A
    // service with class 12 and group 0 is written, one with class 12 and group 7 is not.
    if (S.GenreService != GS_Matiere || (S.NumeroClasse != 0 && S.NumeroGroupe != 0)) continue;
    L.push_back(LigneExportControleAcces(
        {TexteIdent(S.Ident), TexteIdent(Ident(ABase.Table<TXiMatiere>(), S.NumeroMatiere)),
         TexteIdent(Ident(ABase.Table<TXiClasse>(), S.NumeroClasse)),
         TexteIdent(Ident(ABase.Table<TXiGroupe>(), S.NumeroGroupe)),
         TexteIdent(Ident(ABase.Table<TXiProfesseur>(), S.NumeroProfesseur))}));
  }
  return L;
}

// Each course of the classes and then of the groups, once: its ident, its first class and first
// group, the boundaries of its places within the day, then one date "dd/mm/yy" per week it is
// given in the school year.
TypeLignes LignesCours(TBaseXiDor& ABase) {
  TypeLignes L;
  const TParametresAnnee& Annee = *ABase.Parametres<TParametresAnnee>();
  const TRequetesPlaces& Places = *ABase.Requetes<TRequetesPlaces>();
  const TParametresLibelle& Libelles = *ABase.Parametres<TParametresLibelle>();
  const Integer P = ABase.Parametres<TParametresGrille>()->PlacesParJour();
  // Without places in the day there is no timetable to describe, and the modulo by P below would
  // divide by zero.
  if (P <= 0) return L;
  const Integer Debut = Places.PremierePlaceDeDate(Annee.GetPremiereDate());
  // Last place of the last day, bounds included: if that day starts at place 350 with 10 places a
  // day, Fin is 359.
  const Integer Fin = Places.PremierePlaceDeDate(Annee.GetDerniereDate()) + P - 1;
  const TXiCours& Cours = *ABase.Table<TXiCours>();
  const TXiRelationCoursRessource& Liens = *ABase.Table<TXiRelationCoursRessource>();
  const TXiClasse& Classes = *ABase.Table<TXiClasse>();
  const TXiGroupe& Groupes = *ABase.Table<TXiGroupe>();
  // Shared by the class pass and the group pass. A course that belongs to two classes, or to a
  // class and a group, is met several times but written at the first meeting only.
  std::set<Cardinal> Ecrits;
  const auto Ecrire = [&](const TypeDomainesParCours& ADomaines) {
    for (const auto& [N, Semaines] : ADomaines) {
      if (!Ecrits.insert(N).second || !Cours.ArticleExiste(N)) continue;
      const TypeCours& C = Cours.Lire(N);
      const TCardinalDynArray LesClasses = Liens.RessourcesDeGenreDeCours(N, qv::Classe);
      const TCardinalDynArray LesGroupes = Liens.RessourcesDeGenreDeCours(N, qv::Groupe);
      const Cardinal Place = Cours.PlaceReelle(C);
      // Place counts through the whole week, so the remainder gives the place within the day. With
      // P = 10, place 23 lasting 2 runs from boundary 3 to boundary 5; place 28 lasting 5 would
      // end at 13 and is held at 10, the boundary after the day's last place.
      const Cardinal DansJour = Place % static_cast<Cardinal>(P);
      const Cardinal Apres = std::min<Cardinal>(DansJour + C.Duree, static_cast<Cardinal>(P));
      String Ligne = LigneExportControleAcces(
          {TexteIdent(C.Ident), TexteIdent(LesClasses.empty() ? 0 : Classes.IdentDeNumero(LesClasses.front())),
           TexteIdent(LesGroupes.empty() ? 0 : Groupes.IdentDeNumero(LesGroupes.front())),
           Libelles.GetLibelleBornePlace(DansJour), Libelles.GetLibelleBornePlace(Apres)});
      // The number of fields varies from line to line, one date being added for each week of the
      // course's domain in the period. The dates hold only digits and "/", so they are appended
      // without going through the quoting.
      for (Integer S = 1; S <= 55; ++S) {
        if (!Semaines.Contient(S)) continue;
        Word A = 0, M = 0, J = 0;
        DecodeDate(Places.DateDePlace(Places.PlaceAnnuelleDePlaceEtSemaine(static_cast<Integer>(Place), S)), A, M, J);
        Ligne += u"," + DeuxChiffres(J) + u"/" + DeuxChiffres(M) + u"/" + DeuxChiffres(A % 100);
      }
      L.push_back(std::move(Ligne));
    }
  };
  for (Cardinal K : Classes.ListeNumerosParIdent())
    if (K != Classes.NumeroClasseVide()) Ecrire(TCours::GetListeArticleDomaineDeClasseSurLaPeriode(K, Debut, Fin, false));
  for (Cardinal G : Groupes.ListeNumerosParIdent())
    if (G != Groupes.NumeroGroupeVide()) Ecrire(TCours::GetListeArticleDomaineDeGroupeSurLaPeriode(G, Debut, Fin, false));
  return L;
}

// The lines in Windows-1252 with CR LF, written beside the file and renamed over it.
bool EcrireLignes(const String& AFichier, const TypeLignes& ALignes) {
  // The whole file is built in memory before anything is written. An empty list still produces a
  // file, of zero bytes, which replaces the former one.
  std::string Octets;
  for (const String& Ligne : ALignes) {
    Octets += StringVersAnsi(Ligne);
    Octets += "\r\n";
  }
  return EcrireFichierAtomique(AFichier, Octets.data(), Octets.size(), 0644) == 0;
}

}  // namespace

String ChampExportControleAcces(const String& AValeur) {
  // Plain values leave unchanged; only those holding a separator, a quote or a line break pay for
  // the copy below. For example 5"A becomes "5""A".
  if (AValeur.find_first_of(u",\"\r\n") == String::npos) return AValeur;
  String R = u"\"";
  for (char16_t C : AValeur) {
    if (C == u'"') R += u'"';
    R += C;
  }
  return R + u"\"";
}

// Empty fields keep their commas, so columns stay in place: the values 12, empty, empty give
// "12,,".
String LigneExportControleAcces(const std::vector<String>& AChamps) {
  String R;
  for (size_t I = 0; I < AChamps.size(); ++I) {
    if (I) R += u",";
    R += ChampExportControleAcces(AChamps[I]);
  }
  return R;
}

const std::vector<String>& FichiersExportControleAcces() {
  // ExporterFichiersControleAcces reads this list by index: moving or adding a name requires the
  // same change in its Ecrivains.
  static const std::vector<String> Noms = {u"EXP_ELEV.txt", u"EXP_PROF.txt", u"EXP_HEU.txt", u"EXP_CLA.txt",
                                           u"EXP_GRP.txt",  u"EXP_MAT.txt",  u"EXP_SRV.txt", u"EXP_COU.txt"};
  return Noms;
}

TResultatExportControleAcces ExporterFichiersControleAcces(
    const String& ADossier, bool AEcraser, TDateTime AAujourdhui,
    const std::function<void(Integer, const String&)>& AProgression) {
  TResultatExportControleAcces R;
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) throw Exception(u"Base scolaire absente");
  const String Dossier = IncludeTrailingPathDelimiter(ExpandFileName(ADossier));
  // Subjects and courses are not part of this test: a folder holding only EXP_MAT.txt or
  // EXP_COU.txt is written to without the question being raised.
  bool Existant = false;
  for (const char16_t* Nom : {u"EXP_ELEV.txt", u"EXP_PROF.txt", u"EXP_HEU.txt", u"EXP_CLA.txt", u"EXP_GRP.txt",
                              u"EXP_SRV.txt"})
    Existant = Existant || TFile::Exists(Dossier + Nom);
  if (Existant && !AEcraser) {
    R.Messages.push_back(Texte(SExportControleAccesAnnule));
    return R;
  }
  // The builders are called one at a time in the loop, so the lines of one file are read just
  // before it is written and an exception concerns that file alone.
  const std::vector<std::function<TypeLignes()>> Ecrivains = {
      [&] { return LignesEleves(*Base, AAujourdhui); }, [&] { return LignesProfesseurs(*Base); },
      [&] { return LignesHeures(*Base); },              [&] { return LignesClasses(*Base); },
      [&] { return LignesGroupes(*Base); },             [&] { return LignesMatieres(*Base); },
      [&] { return LignesServices(*Base); },            [&] { return LignesCours(*Base); }};
  for (size_t I = 0; I < Ecrivains.size(); ++I) {
    const String& Nom = FichiersExportControleAcces()[I];
    if (AProgression) AProgression(static_cast<Integer>(I + 1), Nom);
    TypeLignes Lignes;
    // If the lines cannot be built, nothing is written under this name and a file already there
    // stays as it was. A failed write gets a different message, which tells the two cases apart.
    try {
      Lignes = Ecrivains[I]();
    } catch (const std::exception&) {
      R.Messages.push_back(Texte(SExportControleAccesEcriture) + u" " + Nom);
      continue;
    }
    if (!EcrireLignes(Dossier + Nom, Lignes)) R.Messages.push_back(Texte(SExportControleAccesCreation) + u" " + Nom);
  }
  // Set once the loop is over, whatever happened to single files: their failures are to be read in
  // Messages.
  R.Ecrit = true;
  R.Messages.push_back(Texte(SExportControleAccesReussi));
  return R;
}

}  // namespace qv
