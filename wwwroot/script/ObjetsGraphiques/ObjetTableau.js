// A table of rows: its columns give each a heading and the cell of a row (a text or a node).
// Without rows, one line says so.
class ObjetTableau {
  constructor(aColonnes, aTexteVide, aLegende) {
    this.colonnes = aColonnes;
    this.texteVide = aTexteVide;
    this.legende = aLegende;
  }
  Construire(aLignes) {
    if (!aLignes || aLignes.length === 0) {
      return ObjetHtml.Creer("p", { className: "Vide" }, this.texteVide);
    }
    const lEntete = ObjetHtml.Creer("tr", {}, this.colonnes.map((aColonne) =>
      ObjetHtml.Creer("th", { scope: "col", className: aColonne.classe }, aColonne.titre)));
    const lCorps = ObjetHtml.Creer("tbody", {}, aLignes.map((aLigne) => ObjetHtml.Creer("tr", {},
      this.colonnes.map((aColonne) => ObjetHtml.Creer("td", { className: aColonne.classe }, aColonne.cellule(aLigne))))));
    return ObjetHtml.Creer("table", { className: "Tableau" }, this.legende ? ObjetHtml.Creer("caption", {}, this.legende) : null,
      ObjetHtml.Creer("thead", {}, lEntete), lCorps);
  }
}
