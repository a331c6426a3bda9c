#include "school/stored/timetable/NetTableDor_RelationAssouplissementMatiereRessource.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.h"

namespace qv {

QV_RESOURCESTRING(SRessourceInexistanteAssouplissement, u"Ressource inexistante")

namespace {

constexpr Byte cDernierGenreAssouplissement = static_cast<Byte>(Salle);

// What both layouts hold: the diagnostic, the resource in the table of its genre, the subject.
template <class TNet>
void LireAssouplissement(TNetXiDor& ATable, const TNet& ANet, TypeRelationAssouplissementMatiereRessource& AXi,
                         TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  AXi.Diagnostic = ANet.Diagnostic;
  // A genre beyond the type reads as the first one, so that no lookup by genre overruns.
  AXi.GenreRessource = ANet.GenreRessource <= cDernierGenreAssouplissement ? static_cast<TypeGenreRessource>(ANet.GenreRessource)
                                                                      : Professeur;
  AXi.NumeroRessource = ConvertirReferenceDeGenre<TypeGenreRessource>(
      ATable, ANet.GenreRessource, 0, cDernierGenreAssouplissement, ANet.IdentRessource, true,
      SRessourceInexistanteAssouplissement, AErreur);
  AXi.NumeroMatiere = ATable.IdentVersNumero<TXiMatiere>(ANet.IdentMatiere, true, AErreur, u"IdentMatiere", ANet.Ident);
}

}  // namespace

void TNetRelationAssouplissementMatiereRessource::ConvertirNetEnXi(
    const TypeNetRelationAssouplissementMatiereRessource& ANet, TypeRelationAssouplissementMatiereRessource& AXi,
    TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  LireAssouplissement(*this, ANet, AXi, AErreur);
  AXi.OrigineCreation = ANet.OrigineCreation;
}

void TNetRelationAssouplissementMatiereRessource::ConvertirXiEnNet(
    const TypeRelationAssouplissementMatiereRessource& AXi, TypeNetRelationAssouplissementMatiereRessource& ANet,
    TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.OrigineCreation = AXi.OrigineCreation;
  ANet.Diagnostic = AXi.Diagnostic;
  ANet.GenreRessource = static_cast<Byte>(AXi.GenreRessource);
  ANet.IdentRessource = ConvertirReferenceDeGenre<TypeGenreRessource>(
      *this, ANet.GenreRessource, 0, cDernierGenreAssouplissement, AXi.NumeroRessource, false,
      SRessourceInexistanteAssouplissement, AErreur);
  ANet.IdentMatiere = NumeroVersIdent<TXiMatiere>(AXi.NumeroMatiere, true, AErreur);
}

// The timetabling product kept no origin: a record with the empty relaxation's shape (no
// diagnostic, the empty class, the empty subject) is the built-in one.
void TNetRelationAssouplissementMatiereRessourceKRTAvantDorvan::ConvertirNetEnXi(
    const TypeNetRelationAssouplissementMatiereRessourceKRTAvantDorvan& ANet,
    TypeRelationAssouplissementMatiereRessource& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;
  LireAssouplissement(*this, ANet, AXi, AErreur);
  const auto* Table = TableDeBase<TXiRelationAssouplissementMatiereRessource>();
  AXi.OrigineCreation = Table && Table->EstArticleVide(AXi) ? OCRAMR_Vide : OCRAMR_Utilisateur;
}

// The empty relaxation, in the preparation step: the relaxation of that origin, else (not on a
// read-only base) one created through the conversion services for the empty class and the empty
// subject, without a diagnostic. Its number (0 when none) becomes the table's empty relaxation; a
// failure is journalled.
void TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource::InitialiserArticlesSysteme(
    bool ALectureSeule) {
  auto* Table = BaseXiDor().Table<TXiRelationAssouplissementMatiereRessource>();
  if (!Table) return;
  Cardinal Numero = Table->ArticleDOrigine(OCRAMR_Vide);
  if (Numero == 0 && !ALectureSeule) {
    TypeRelationAssouplissementMatiereRessource Vide{};
    Vide.OrigineCreation = OCRAMR_Vide;
    Vide.Diagnostic = DiagAucun;
    Vide.GenreRessource = TypeGenreRessource::Classe;
    const TXiClasse* Classes = BaseXiDor().Table<TXiClasse>();
    const TXiMatiere* Matieres = BaseXiDor().Table<TXiMatiere>();
    Vide.NumeroRessource = Classes ? Classes->NumeroClasseVide() : 0;
    Vide.NumeroMatiere = Matieres ? Matieres->NumeroMatiereVide() : 0;
    Numero = CreerParServices(u"TGestionnaireArticlesInitiauxRelationAssouplissementMatiereRessource",
                              [&](IServicesConversionNet& S, TBaseXi* B) {
                                return S.CreerRelationAssouplissementMatiereRessource(B, Vide);
                              });
  }
  Table->SetNumeroAssouplissementVide(Numero);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONASSOUPLISSEMENTMATIERERESSOURCE,
                         &TInstanciateurRelationAssouplissementMatiereRessource::Instancier)

}  // namespace qv
