/*
 * Carries the articles read from an STSWEB file into the school base. A Transferer with something
 * to send passes its step to Transfert, which finds the run's services, runs the step and moves
 * the gauge. The school record number that comes back is stored in the article by LierArticle.
 * Later steps read those numbers through ProfesseurLie and NumeroLie, so teachers, subjects and
 * structures have to be transferred before the articles that refer to them. ClassesStsWebVLT tells
 * the base which product classes replace a model class.
 */
#include "imports/national/stsweb/ArticlesDbStsWebVLT.h"

#include <unordered_map>

#include "imports/national/BaseDbXMLProduit.h"
#include "imports/national/stsweb/ArticleDbStsWebSTSEDTEnseignant.h"
#include "imports/national/stsweb/BaseDbXMLStsWebVLT.h"

namespace qv {

#define QV_DEFINIR_ARTICLE_STSWEB_VLT(TNom, TParent, TTableVLT) QV_DEFINIR_CLASSE(TNom, TParent)
QV_ARTICLES_STSWEB_VLT(QV_DEFINIR_ARTICLE_STSWEB_VLT)
#undef QV_DEFINIR_ARTICLE_STSWEB_VLT

namespace {

template <class T>
TypeClasseTableDbXML ClasseTableVLT() {
  // A void in the class list means that the model's table class is kept, which the caller sees as
  // nullptr. The discarded branch is not instantiated, so ClasseTableDbXMLDe is never asked for
  // void.
  if constexpr (std::is_void_v<T>)
    return nullptr;
  else
    return ClasseTableDbXMLDe<T>();
}

// The school side's services of the article's run; nil outside a product run.
TBaseDbXMLStsWebVLT* BaseProduit(const TArticleDbXML& AArticle) {
  return dynamic_cast<TBaseDbXMLStsWebVLT*>(AArticle.BaseDbXML());
}

// The school teacher of a staging individual of this product's class; 0 otherwise.
Cardinal ProfesseurLie(TArticle* AIndividu) {
  // The cast of a null pointer gives null, so a missing individual also ends in 0.
  auto* I = dynamic_cast<TArticleDbStsWebSTSEDTIndividusVLT*>(AIndividu);
  return I ? I->NumeroArticleTableXi() : 0;
}

void AvancerProgression(TArticleDbXML& AArticle) {
  // An article without a base has no gauge to move.
  if (TBaseDbXML* B = AArticle.BaseDbXML()) B->AvancerProgression();
}

// A step's result: linked, or the transfer error.
void Conclure(TArticleDbXML& AArticle, const TResultatStsWeb& AResultat, TRef<IErreurStatut>& AErreur) {
  // The two tests are independent: a result with both a number and an error links the article and
  // still reports the error. Number 0 leaves the article's link untouched.
  if (AResultat.Numero) LierArticle(AArticle, AResultat.Numero);
  if (AResultat.Erreur) AArticle.ErreurTransfert(AErreur);
}

// The transfer of an article through the run's services: nothing outside a product run; the
// gauge moves whatever the step gave.
template <class F>
void Transfert(TArticleDbXML& AArticle, TRef<IErreurStatut>& AErreur, F&& AEtape) {
  // The error is cleared first, so a step only has to set it on failure. The gauge goes through
  // TBaseDbXML, so it also moves when the base is not the STSWEB product's.
  AErreur = nullptr;
  if (TBaseDbXMLStsWebVLT* Base = BaseProduit(AArticle)) AEtape(*Base, Base->Services());
  AvancerProgression(AArticle);
}

}  // namespace

Boolean ClassesStsWebVLT(TypeClasseArticleDbXML AClasse, TypeClasseArticleDbXML& AArticle, TypeClasseTableDbXML& ATable) {
  struct TClasses {
    TypeClasseArticleDbXML Article;
    TypeClasseTableDbXML Table;
  };
  // Built once, at the first call, from the same list that declares the classes, so a row added to
  // that list is found here without further change.
  static const std::unordered_map<TypeClasseArticle, TClasses> Classes = [] {
    std::unordered_map<TypeClasseArticle, TClasses> M;
#define QV_CLASSE_STSWEB_VLT(TNom, TParent, TTableVLT) \
  M.emplace(ClasseArticleDe<TParent>(), TClasses{ClasseArticleDbXMLDe<TNom>(), ClasseTableVLT<TTableVLT>()});
    QV_ARTICLES_STSWEB_VLT(QV_CLASSE_STSWEB_VLT)
#undef QV_CLASSE_STSWEB_VLT
    return M;
  }();
  // Both outputs are cleared before any return, so a false result leaves them null. ATable can be
  // null with a true result too: the UAJ row, for instance, has void as its table.
  AArticle = nullptr;
  ATable = nullptr;
  if (!AClasse) return false;
  const auto Trouve = Classes.find(AClasse->Article);
  if (Trouve == Classes.end()) return false;
  AArticle = Trouve->second.Article;
  ATable = Trouve->second.Table;
  return true;
}

// --- The articles that only move the gauge.

#define QV_SANS_TRANSFERT(TNom)                                  \
  void TNom::Transferer(TRef<IErreurStatut>& AErreur) {          \
    AErreur = nullptr;                                           \
    AvancerProgression(*this);                                   \
  }
QV_SANS_TRANSFERT(TArticleDbStsWebSTSEDTTypesAHEVLT)
QV_SANS_TRANSFERT(TArticleDbStsWebSTSEDTMefStats4VLT)
QV_SANS_TRANSFERT(TArticleDbStsWebSTSEDTTauxPondsVLT)
QV_SANS_TRANSFERT(TArticleDbStsWebSTSEDTModsCoursVLT)
QV_SANS_TRANSFERT(TArticleDbStsWebSTSEDTContratsVLT)
QV_SANS_TRANSFERT(TArticleDbStsWebSTSEDTMefAppartenanceVLT)
QV_SANS_TRANSFERT(TArticleDbStsWebSTSEDTProgrammesVLT)
QV_SANS_TRANSFERT(TArticleDbStsWebSTSEDTProfesseurPrincipalVLT)
QV_SANS_TRANSFERT(TArticleDbStsWebSTSEDTDivisionAppartenanceVLT)
#undef QV_SANS_TRANSFERT

// --- The establishment, its academy and the school year.

void TArticleDbStsWebSTSEDTUajVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  Transfert(*this, AErreur, [&](TBaseDbXMLStsWebVLT&, IServicesStsWebVLT& S) {
    // The values are matched by position, so their order must follow the fields of the parameter
    // type.
    S.TransfererEtablissement(
        {GetDenomPrinc(), GetDenomCompl(), GetAdresse(), GetCodePostal(), GetCommune(), GetTelephone(), GetCode()});
  });
}

void TArticleDbStsWebSTSEDTUajAcademieVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  Transfert(*this, AErreur, [&](TBaseDbXMLStsWebVLT&, IServicesStsWebVLT& S) { S.TransfererAcademie(GetLibelle()); });
}

void TArticleDbStsWebSTSEDTAnneeScolaireVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  // The left test stops the || before the cast: 2147483647 still reaches the service, 2147483648
  // goes straight to the transfer error.
  Transfert(*this, AErreur, [&](TBaseDbXMLStsWebVLT&, IServicesStsWebVLT& S) {
    // A year beyond 32 bits signed cannot be one.
    if (GetAnnee() > 0x7FFFFFFFu || !S.TransfererAnneeScolaire(static_cast<Integer>(GetAnnee()))) ErreurTransfert(AErreur);
  });
}

// --- Nomenclatures.

void TArticleDbStsWebSTSEDTCiviliteVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  Transfert(*this, AErreur, [&](TBaseDbXMLStsWebVLT&, IServicesStsWebVLT& S) {
    Conclure(*this, S.TransfererCivilite(GetLibelleCourt(), GetLibelleLong()), AErreur);
  });
}

void TArticleDbStsWebSTSEDTMatieresVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  Transfert(*this, AErreur, [&](TBaseDbXMLStsWebVLT&, IServicesStsWebVLT& S) {
    Conclure(*this, S.TransfererMatiere(GetCodeGestion(), GetLibelleCourt()), AErreur);
  });
}

void TArticleDbStsWebSTSEDTMefVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  Transfert(*this, AErreur, [&](TBaseDbXMLStsWebVLT&, IServicesStsWebVLT& S) {
    // This service returns a bare number, so the result is built here: 12 gives {false, 12} and
    // links the article, 0 gives {true, 0} and reports the error.
    const Cardinal N = S.TransfererMEF(GetFormation(), GetSpecialite(), GetLibelleEdition(), GetCode());
    Conclure(*this, {N == 0, N}, AErreur);
  });
}

// --- Individuals and their disciplines.

void TArticleDbStsWebSTSEDTIndividusVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  Transfert(*this, AErreur, [&](TBaseDbXMLStsWebVLT&, IServicesStsWebVLT& S) {
    TIndividuStsWeb I;
    I.TypeRessource = GetTypeRessource();
    I.Fonction = GetFonction();
    I.Grade = GetGrade();
    I.NomUsage = GetNomUsage();
    I.Prenom = GetPrenom();
    // Without a civility both fields keep the values TIndividuStsWeb starts with. The identifier
    // is the article's index plus one, so index 0 gives 1.
    if (auto* C = dynamic_cast<TArticleDbStsWebSTSEDTCivilite*>(GetCivilite().get())) {
      I.CodeCivilite = C->GetCode();
      I.IdentCiviliteKrT = static_cast<Cardinal>(C->Indice() + 1);
    }
    Conclure(*this, S.TransfererIndividu(I), AErreur);
  });
}

void TArticleDbStsWebSTSEDTDisciplineProfesseurVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  Transfert(*this, AErreur, [&](TBaseDbXMLStsWebVLT&, IServicesStsWebVLT& S) {
    // ProfesseurLie reads the number left by the individual's own transfer. If there is none, the
    // discipline is still sent, with teacher 0.
    Conclure(*this, S.TransfererDiscipline(GetCodeDiscipline(), GetLibelle(), ProfesseurLie(GetIndividu().get())), AErreur);
  });
}

// --- Structures and services.

void TArticleDbStsWebSTSEDTDivisionVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  Transfert(*this, AErreur, [&](TBaseDbXMLStsWebVLT& B, IServicesStsWebVLT& S) {
    Cardinal ProfPrincipal = 0;
    // In update mode the main teacher is not looked up and the service receives 0. Otherwise the
    // table finds the individual by class code and ProfesseurLie turns it into a school number, or
    // 0 if it is not linked.
    if (!B.ModeMiseAJour)
      if (auto* T = dynamic_cast<TTableDbXMLStsWebDivisionVLT*>(GetTable()))
        ProfPrincipal = ProfesseurLie(T->ProfesseurPrincipal(GetCode()));
    Conclure(*this, S.TransfererDivision(GetCode(), ProfPrincipal), AErreur);
  });
}

void TArticleDbStsWebSTSEDTGroupesVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  Transfert(*this, AErreur,
            [&](TBaseDbXMLStsWebVLT&, IServicesStsWebVLT& S) { Conclure(*this, S.TransfererGroupe(GetCode()), AErreur); });
}

void TArticleDbStsWebSTSEDTServiceVLT::Transferer(TRef<IErreurStatut>& AErreur) {
  Transfert(*this, AErreur, [&](TBaseDbXMLStsWebVLT& B, IServicesStsWebVLT& S) {
    std::vector<TEnseignantServiceStsWeb> Enseignants;
    // The teachers are looked up by this service's index in its table. With another table class
    // the list stays empty and the service is sent without teachers.
    if (auto* T = dynamic_cast<TTableDbXMLStsWebServiceVLT*>(GetTable()))
      for (const TypeReferenceArticle& R : T->Enseignants(Indice())) {
        auto* E = dynamic_cast<TArticleDbStsWebSTSEDTEnseignant*>(R.TableArticle->GetArticleObjet(R.IndiceArticle));
        if (!E) continue;
        // The flag tells a teacher with no individual apart from one whose individual exists but
        // has no school number.
        const TRef<TArticle> Individu = E->GetIndividu();
        Enseignants.push_back({Individu != nullptr, NumeroLie(Individu), E->GetHeuresAgent()});
      }
    const TBilanServiceStsWeb Bilan =
        S.TransfererService(NumeroLie(GetMatiere()), NumeroLie(GetStructure()), GetEstGroupe(), GetHeure(), Enseignants);
    // Warnings are traced whether or not the service was linked. A number and an error are then
    // handled separately, as in Conclure.
    for (const String& A : Bilan.Avertissements) B.TracerLigne(KGenreTraceAvertissement, A, true);
    if (Bilan.Numero) LierArticle(*this, Bilan.Numero);
    if (Bilan.Erreur) ErreurTransfert(AErreur);
  });
}

}  // namespace qv
