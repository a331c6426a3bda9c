// A teacher-edition base file made from a small school for the tests of the teacher-edition
// merge, as the teacher edition writes it (its one-file layout, the DASTREL block with the
// articles the teacher deleted): made again by each test that needs it, never committed. The
// small graded school (EcoleNotee) is made the same way in the served base and in the teacher
// edition's, under the same idents and test GUIDs, so that the merge pairs them as it pairs a
// teacher edition made from the served base.
#pragma once

#include <functional>
#include <string>

#include "imports/bases/dastrel/InstanciateurBaseDastrel.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_Bulletin.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationEleveService.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationClasse.h"
#include "school/tables/assessment/TableDor_RelationPeriodeNotationService.h"
#include "school/tables/parameters/ParametresDor_Notation.h"
#include "school/tables/parameters/Type_Note.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_SousMatiere.h"
#include "school/tables/core/BaseXiVlt.h"
#include "tests/support/school/tables/core/ArticlesSansControleEssai.h"
#include "school/tables/parameters/ParametresDor_Dastrel.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "store/ListeNetBases.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"

namespace qv::essai {

inline TypeFamilleGenerique Famille(TXiFamilleGenerique& ATable, const String& ALibelle, Cardinal AProfesseur) {
  TypeFamilleGenerique F;
  ATable.InitialiserContenu(F);
  F.Libelle = ALibelle;
  F.NumeroProfesseur = AProfesseur;
  return F;
}

// A teacher of those names with his own login, of a rights profile of his own; his number.
inline Cardinal CreerProfesseur(TBaseXiVlt& ABase, const String& ANom, const String& APrenom) {
  test::PreparerProfesseurs(ABase);
  const Cardinal Ident =
      test::CreerProfesseurAvecLogin(ABase, ANom, ANom, u"Secret7", test::CreerProfilProfesseur(ABase, u"Profil " + ANom));
  TXiProfesseur& Profs = *ABase.Table<TXiProfesseur>();
  const Cardinal N = Profs.NumeroDeIdent(Ident);
  TypeProfesseur P = Profs.Lire(N);
  P.Prenom = APrenom;
  Profs.Modifier(N, P);
  return N;
}

// The teacher edition's base as the teacher edition writes it: its files opened for writing.
class TBaseDastrelEcrite : public TVltNetBaseAuxiliaireDastrel {
 public:
  using TVltNetBaseAuxiliaireDastrel::TVltNetBaseAuxiliaireDastrel;
  void ModesOuverture(TModeOuvertureFichierDynArray& AModes) override { AModes = {GOF_LectureEcritureExclusive}; }
};
class TInstanciateurDastrelEcrite : public TInstanciateurClientServeurBaseDastrel {
 public:
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
    ANetBase = CreerPossede<TBaseDastrelEcrite>(ANumero, &TNetFichierParametresVLT::Fabriquer, nullptr, this, 0, Base.get(), true);
    ABaseXi = std::move(Base);
  }
};

// The small graded school: one class whose principal teacher is the owner, two students in it,
// a subject service of the owner's and one of another teacher's, a period open and one whose
// marks and appraisals are closed for the class, a sub-subject of the owner's subject, and four
// tests, each with its link and one mark of MARTIN's (10): GUID 1 and 2 in the owner's service
// in the open period, GUID 3 in his service in the closed period, GUID 4 in the other teacher's.
// The owner also holds a rank-8 appraisal of MARTIN's in the open period and one of rank 1 in
// the closed one. Every article has its ident from 800001 on, in this order.
struct TEcoleNotee {
  Cardinal Matiere = 0, MatiereAutre = 0, SousMatiere = 0, Classe = 0, Eleves[2] = {}, Ouverte = 0, Cloturee = 0;
  Cardinal Service = 0, ServiceAutre = 0, PeriodeService = 0, Devoirs[4] = {}, Notes[4] = {};
  Cardinal AppreciationRang8 = 0, AppreciationCloturee = 0;
  Cardinal Ident = 800000;
};
inline TGUID GuidDevoir(Cardinal ARang) {
  TGUID G{};
  G.D1 = 0x5EC0000 + ARang;
  return G;
}
// The graded school in ABase, AProprietaire and AAutre its two teachers' numbers there; the
// services' scale 15 points.
inline TEcoleNotee CreerEcoleNotee(TBaseXiVlt& ABase, Cardinal AProprietaire, Cardinal AAutre) {
  TEcoleNotee E;
  Cardinal& I = E.Ident;
  ABase.Parametres<TParametresNotation>()->SetBaremeServiceNotation(ComposerNote(15, 0));
  E.Matiere = ArticleSansControle<TXiMatiere>(ABase, I, [](TypeMatiere& M) {
    M.Libelle = u"MATHEMATIQUES ESSAI";
    M.Code = u"MATES";
  });
  E.MatiereAutre = ArticleSansControle<TXiMatiere>(ABase, I, [](TypeMatiere& M) {
    M.Libelle = u"LETTRES ESSAI";
    M.Code = u"LETES";
  });
  E.SousMatiere = ArticleSansControle<TXiSousMatiere>(ABase, I, [&](TypeSousMatiere& S) {
    S.NumeroMatiereMere = E.Matiere;
    S.Libelle = u"ALGEBRE ESSAI";
  });
  // The articles named only to be written, under idents of their own.
  Cardinal IAutres = 850000;
  const Cardinal Contraintes = ArticleSansControle<TXiContraintesClasse>(ABase, IAutres, [](auto&) {});
  Cardinal Etablissement = PremierArticleOuVide<TXiEtablissementBase>(ABase, IAutres);
  if (TXiEtablissementBase& Bases = *ABase.Table<TXiEtablissementBase>(); Bases.Lire(Etablissement).NumeroEtablissement == 0) {
    TypeEtablissementBase B = Bases.Lire(Etablissement);
    B.NumeroEtablissement = PremierArticleOuVide<TXiEtablissement>(ABase, IAutres);
    Bases.Modifier(Etablissement, B);
  }
  const Cardinal Niveau = PremierArticleOuVide<TXiNiveau>(ABase, IAutres);
  const Cardinal Maquette = PremierArticleOuVide<TXiMaquetteReleve>(ABase, IAutres);
  const Cardinal Bulletin = PremierArticleOuVide<TXiBulletin>(ABase, IAutres);
  E.Classe = ArticleSansControle<TXiClasse>(ABase, I, [&](TypeClasse& C) {
    C.Nom = u"6E ESSAI";
    C.NumeroProfPrincipal = AProprietaire;
    C.NumeroContraintes = Contraintes;
    C.NumeroEtablissementBase = Etablissement;
    C.NumeroNiveau = Niveau;
    C.NumeroMaquetteReleve = Maquette;
  });
  const char16_t* Noms[2] = {u"MARTIN", u"PETIT"};
  for (int N = 0; N < 2; ++N) {
    const String Nom = Noms[N];
    const Cardinal Propre = test::CreerAuthentifiant(ABase, u"ESSAI" + Nom, GAut_Dorvan, GConnex_Eleves);
    const Cardinal Ent = test::CreerAuthentifiant(ABase, u"ENTESSAI" + Nom, GAut_ENT, GConnex_Eleves);
    E.Eleves[N] = ArticleSansControle<TXiEleve>(ABase, I, [&](TypeEleve& El) {
      El.Nom = Nom;
      El.Prenom = u"Essai";
      El.NumeroAuthentifiant = Propre;
      El.NumeroAuthentifiantENT = Ent;
    });
    ArticleSansControle<TXiRelationRessourceEleve>(ABase, I, [&](TypeRelationRessourceEleve& R) {
      R.GenreRessource = TypeGenreRessource::Classe;
      R.NumeroRessource = E.Classe;
      R.NumeroEleve = E.Eleves[N];
      R.DateDebut = 1;
      R.DateFin = 1000;
    });
  }
  E.Ouverte = ArticleSansControle<TXiPeriodeNotation>(ABase, I, [](TypePeriodeNotation& P) { P.Libelle = u"Période ouverte"; });
  E.Cloturee = ArticleSansControle<TXiPeriodeNotation>(ABase, I, [](TypePeriodeNotation& P) { P.Libelle = u"Période close"; });
  for (const Cardinal P : {E.Ouverte, E.Cloturee})
    ArticleSansControle<TXiRelationPeriodeNotationClasse>(ABase, I, [&](TypeRelationPeriodeNotationClasse& R) {
      R.NumeroClasse = E.Classe;
      R.NumeroPeriodeNotation = P;
      R.NumeroBulletin = Bulletin;
      R.NoteCloturee = P == E.Cloturee;
      R.AppCloturee = P == E.Cloturee;
    });
  auto Service = [&](Cardinal AMatiere, Cardinal AProfesseur) {
    TXiService& Services = *ABase.Table<TXiService>();
    const Cardinal N = ArticleSansControle<TXiService>(ABase, I, [&](TypeService& S) {
      S.GenreService = GS_Matiere;
      S.NumeroMatiere = AMatiere;
      S.NumeroClasse = E.Classe;
      S.NumeroProfesseur = AProfesseur;
    });
    TypeService S = Services.Lire(N);
    S.IdentServicePere = S.Ident;
    Services.Modifier(N, S);
    return N;
  };
  E.Service = Service(E.Matiere, AProprietaire);
  E.ServiceAutre = Service(E.MatiereAutre, AAutre);
  for (const std::pair<Cardinal, Cardinal>& SP : {std::pair{E.Service, E.Ouverte}, std::pair{E.Service, E.Cloturee}, std::pair{E.ServiceAutre, E.Ouverte}}) {
    const Cardinal S = SP.first, P = SP.second;
    const Cardinal N = ArticleSansControle<TXiRelationPeriodeNotationService>(ABase, I, [&](TypeRelationPeriodeNotationService& R) {
      R.NumeroService = S;
      R.NumeroPeriodeNotation = P;
    });
    if (S == E.Service && P == E.Ouverte) E.PeriodeService = N;
  }
  const std::pair<Cardinal, Cardinal> Devoirs[4] = {
      {E.Service, E.Ouverte}, {E.Service, E.Ouverte}, {E.Service, E.Cloturee}, {E.ServiceAutre, E.Ouverte}};
  for (Cardinal D = 0; D < 4; ++D) {
    E.Devoirs[D] = ArticleSansControle<TXiDevoir>(ABase, I, [&](TypeDevoir& T) {
      T.IdentifiantGUID = GuidDevoir(D + 1);
      T.NumeroService = Devoirs[D].first;
      T.DateDevoir = 10;
      T.DateCreation = 5 + D;
    });
    ArticleSansControle<TXiRelationDevoirService>(ABase, I, [&](TypeRelationDevoirService& L) {
      L.NumeroDevoir = E.Devoirs[D];
      L.NumeroService = Devoirs[D].first;
      L.NumeroPeriodeNotationPrincipale = Devoirs[D].second;
    });
    E.Notes[D] = ArticleSansControle<TXiNoteDEleve>(ABase, I, [&](TypeNoteDEleve& N) {
      N.NumeroEleve = E.Eleves[0];
      N.NumeroDevoir = E.Devoirs[D];
      N.Note = ComposerNote(10, 0);
    });
  }
  auto Appreciation = [&](Cardinal APeriode, Cardinal ARang, const String& ATexte) {
    return ArticleSansControle<TXiAppreciation>(ABase, I, [&](TypeAppreciation& A) {
      A.NumeroEleve = E.Eleves[0];
      A.NumeroClasse = E.Classe;
      A.NumeroService = E.Service;
      A.NumeroPeriodeNotation = APeriode;
      A.Rang = ARang;
      A.Intitule = ATexte;
    });
  };
  E.AppreciationRang8 = Appreciation(E.Ouverte, 8, u"Texte du serveur");
  E.AppreciationCloturee = Appreciation(E.Cloturee, 1, u"Avant la clôture");
  return E;
}

// What the teacher edition adds to its base once its owner is made (his number there given).
using TContenuEditionProfesseur = std::function<void(TBaseXiVlt& ABase, Cardinal AProprietaire)>;

// The teacher edition's base file of ANom for the teacher of those names: him (its owner), a new
// family "Devoirs" of his, and the family "Comportement" of his among the articles he deleted.
// Made by the teacher edition's instantiator beside the served base, in the teacher edition's
// one-file layout; AContenu, when given, then adds its own articles. An empty text, or the failure.
inline std::string CreerEditionProfesseur(const String& ANom, const String& ANomProfesseur, const String& APrenom,
                                          const TContenuEditionProfesseur& AContenu = {}) {
  const Integer Rang = GetRangLibreNetBase();
  const TRef<TInstanciateurDastrelEcrite> Instanciateur = Creer<TInstanciateurDastrelEcrite>();
  TNetBase* Base = GetListeBases().GetNetBase(Rang, Instanciateur.get());
  if (!Base) return "no free base";
  EmpilerBaseCourante();
  SetNumeroBaseCourante(Rang);
  std::string Echec;
  try {
    TRef<IErreur> Erreur;
    Base->Creer(ANom, {}, Erreur);
    if (Erreur && Erreur->EstErreur()) throw Exception(Erreur->GetMessage());
    TBaseXiVlt& Xi = *static_cast<TBaseXiVlt*>(Base->GetBaseXi());
    TXiProfesseur& Profs = *Xi.Table<TXiProfesseur>();
    const Cardinal Prof = CreerProfesseur(Xi, ANomProfesseur, APrenom);
    Xi.Parametres<TParametresPropriete>()->SetIdentProprietaire(Profs.Lire(Prof).Ident);
    TXiFamilleGenerique& Familles = *Xi.Table<TXiFamilleGenerique>();
    Familles.Creer(Famille(Familles, u"Devoirs", Prof));
    const Cardinal N = Familles.Creer(Famille(Familles, u"Comportement", Prof));
    Xi.Parametres<TParametresDastrel>()->GetArticlesSupprimes()->AjouterArticleSupprime(Familles, N);
    Familles.SupprimerEnMemoire(N);
    if (AContenu) AContenu(Xi, Prof);
    Base->Ecrire(nullptr, nullptr, Erreur);
    if (Erreur && Erreur->EstErreur()) {
      String Message = Erreur->GetMessage();
      for (const TRef<IResultat>& E : Erreur->GetTousLesResultats()) Message += u" / " + E->GetMessage();
      throw Exception(Message);
    }
  } catch (const Exception& E) {
    Echec = StringVersUtf8(E.Message());
  }
  if (Base->EstChargee()) Base->Decharger();
  LibererNetBase(Rang);
  DepilerBaseCourante();
  return Echec;
}

}  // namespace qv::essai
