<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>关于 Quorix</source>
        <translation>About Quorix</translation>
    </message>
    <message>
        <source>立体几何图形的构建与观察</source>
        <translation>Build and view solid-geometry figures</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CControlBar</name>
    <message>
        <source>控制条</source>
        <translation>Control Bar</translation>
    </message>
    <message>
        <source>选择器</source>
        <translation>Selector</translation>
    </message>
    <message>
        <source>度量</source>
        <translation>Measures</translation>
    </message>
</context>
<context>
    <name>CGuideWindow</name>
    <message>
        <source>guide_zh.html</source>
        <translation>guide_en.html</translation>
    </message>
    <message>
        <source>Quorix 使用说明</source>
        <translation>Quorix Guide</translation>
    </message>
    <message>
        <source>找不到使用说明：程序的安装不完整。</source>
        <translation>The guide cannot be found: the program is not completely installed.</translation>
    </message>
</context>
<context>
    <name>CMeasurePage</name>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>度量</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Objects</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>把选中的行（未选时为全部行）复制到剪贴板</source>
        <translation>Copy the selected rows (all rows when none is selected) to the clipboard</translation>
    </message>
    <message>
        <source>选择两点、线段、面或多面体，这里列出它们的距离、长度、角、面积和体积。</source>
        <translation>Select two points, segments, faces or polyhedra; their distances, lengths, angles, areas and volumes are listed here.</translation>
    </message>
    <message>
        <source>共 %1 项，列出前 %2 项。</source>
        <translation>%1 measures; the first %2 are listed.</translation>
    </message>
    <message>
        <source>线段长度</source>
        <translation>Segment length</translation>
    </message>
    <message>
        <source>面积</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>表面积</source>
        <translation>Surface area</translation>
    </message>
    <message>
        <source>体积</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>两点距离</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>两线夹角</source>
        <translation>Angle between lines</translation>
    </message>
    <message>
        <source>线面角</source>
        <translation>Angle between line and plane</translation>
    </message>
    <message>
        <source>二面角</source>
        <translation>Dihedral angle</translation>
    </message>
    <message>
        <source>两面夹角</source>
        <translation>Angle between planes</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>下底半径</source>
        <translation>Lower radius</translation>
    </message>
    <message>
        <source>上底半径</source>
        <translation>Upper radius</translation>
    </message>
    <message>
        <source>高</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>母线长</source>
        <translation>Slant height</translation>
    </message>
    <message>
        <source>底面积</source>
        <translation>Base area</translation>
    </message>
    <message>
        <source>下底面积</source>
        <translation>Lower base area</translation>
    </message>
    <message>
        <source>上底面积</source>
        <translation>Upper base area</translation>
    </message>
    <message>
        <source>侧面积</source>
        <translation>Lateral area</translation>
    </message>
    <message>
        <source>截面面积</source>
        <translation>Section area</translation>
    </message>
    <message>
        <source>截面周长</source>
        <translation>Section perimeter</translation>
    </message>
    <message>
        <source>展开程度(&amp;O)：</source>
        <translation>&amp;Opening:</translation>
    </message>
    <message>
        <source>展开程度</source>
        <translation>Opening</translation>
    </message>
</context>
<context>
    <name>CMyTree</name>
    <message>
        <source>选择器</source>
        <translation>Selector</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>CPointDialog</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>名称(&amp;N):</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>坐标超出 ±%1 的范围或不是数，无法放置点：请改为范围内的值。</source>
        <translation>A coordinate is beyond ±%1 or not a number, so no point can be placed there: change it to a value within range.</translation>
    </message>
</context>
<context>
    <name>CQuorixView</name>
    <message>
        <source>图形视图</source>
        <translation>Figure view</translation>
    </message>
    <message>
        <source>找不到绘图库 lib%1.so，图形无法显示。
其他功能照常可用。</source>
        <translation>The drawing library lib%1.so cannot be found, so the figure cannot be shown.
Everything else works as usual.</translation>
    </message>
    <message>
        <source>没有绘图库，无法显示图形。</source>
        <translation>No drawing library: the figure cannot be shown.</translation>
    </message>
    <message numerus="yes">
        <source>删除了 %n 个对象</source>
        <translation>
            <numerusform>Deleted %n object</numerusform>
            <numerusform>Deleted %n objects</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>输出文件“%1”应以 .png、.svg、.pdf 或 .tex 结尾。
</source>
        <translation>The output file &quot;%1&quot; should end in .png, .svg, .pdf or .tex.
</translation>
    </message>
    <message>
        <source>--size 应为“宽x高”，每边 1 到 %1 像素。
</source>
        <translation>--size should be &quot;WIDTHxHEIGHT&quot;, each side 1 to %1 pixels.
</translation>
    </message>
    <message>
        <source>--view 应为“方位,仰角”，以 0.1 度为单位，例如 195,183。
</source>
        <translation>--view should be &quot;AZIMUTH,ELEVATION&quot; in tenths of a degree, for example 195,183.
</translation>
    </message>
    <message>
        <source>--scale 应为 1 到 %1 的整数。
</source>
        <translation>--scale should be a whole number from 1 to %1.
</translation>
    </message>
    <message>
        <source>无法读取“%1”：该文件不存在、无法读取，或者不是 Quorix 文档。
</source>
        <translation>Cannot read &quot;%1&quot;: the file does not exist, cannot be read, or is not a Quorix document.
</translation>
    </message>
    <message>
        <source>用法：quorix --export 图形.qrx 输出.{png,svg,pdf,tex} [--size 宽x高] [--view 方位,仰角] [--scale 倍数]
      quorix --export 图形.qrx 输出.{png,svg,pdf,tex} --three-views [--scale 倍数]
</source>
        <translation>Usage: quorix --export figure.qrx output.{png,svg,pdf,tex} [--size WIDTHxHEIGHT] [--view AZIMUTH,ELEVATION] [--scale FACTOR]
       quorix --export figure.qrx output.{png,svg,pdf,tex} --three-views [--scale FACTOR]
</translation>
    </message>
    <message>
        <source>--three-views 不能与 --size 或 --view 同时使用。
</source>
        <translation>--three-views cannot be used together with --size or --view.
</translation>
    </message>
    <message>
        <source>图形有 %1×%2 像素，超过每边 %3 像素，没有写出：请用 --scale 减小倍数，或用 --size 指定只画窗口中的部分。
</source>
        <translation>The picture is %1×%2 pixels, more than %3 pixels a side, and was not written: lower the --scale, or give --size to draw only part of the window.
</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>适应内容(&amp;F)</source>
        <translation>&amp;Fit to content</translation>
    </message>
    <message>
        <source>透明背景(&amp;T)</source>
        <translation>&amp;Transparent background</translation>
    </message>
    <message>
        <source>导出图形</source>
        <translation>Export Figure</translation>
    </message>
    <message>
        <source> 像素</source>
        <translation> px</translation>
    </message>
    <message>
        <source>图形只取有内容的部分，否则与视图一样大</source>
        <translation>The picture covers only what the figure occupies; otherwise it is as large as the view</translation>
    </message>
    <message>
        <source>线宽(&amp;W)：</source>
        <translation>Line &amp;width:</translation>
    </message>
    <message>
        <source>边距(&amp;M)：</source>
        <translation>&amp;Margin:</translation>
    </message>
    <message>
        <source>PNG 放大(&amp;S)：</source>
        <translation>PNG &amp;scale:</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>无法保存文件“%1”。
该文件是只读的，不能写入；它保持不变。文档尚未保存，请另存为其他文件。</source>
        <translation>Cannot save the file &quot;%1&quot;.
The file is read-only and cannot be written; it is unchanged. The document is not saved; please save it as another file.</translation>
    </message>
    <message>
        <source>保存文件“%1”时发生写入错误。
该文件是直接改写的（它还有其他链接，或者所在文件夹不能新建文件），可能已损坏。文档尚未保存，请另存为其他文件。</source>
        <translation>A write error occurred while saving the file &quot;%1&quot;.
The file was rewritten in place (it has other links, or its folder does not allow new files) and may be damaged. The document is not saved; please save it as another file.</translation>
    </message>
    <message>
        <source>无法保存文件“%1”。
请检查该位置是否可以写入。原有文件保持不变，文档尚未保存。</source>
        <translation>Cannot save the file &quot;%1&quot;.
Please check that the location can be written to. The existing file is unchanged; the document is not saved.</translation>
    </message>
    <message>
        <source>无法打开文件“%1”。
该文件不存在、无法读取，或者不是 Quorix 文档。当前文档保持不变。</source>
        <translation>Cannot open the file &quot;%1&quot;.
The file does not exist, cannot be read, or is not a Quorix document. The current document is unchanged.</translation>
    </message>
    <message>
        <source>是否保存对 %1 的更改?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>坐标点</source>
        <translation>Point by Coordinates</translation>
    </message>
    <message>
        <source>没有当前点：请先点选或新建一个点。</source>
        <translation>There is no current point: click a point or make a new one first.</translation>
    </message>
    <message>
        <source>修改当前点</source>
        <translation>Edit Current Point</translation>
    </message>
    <message>
        <source>PNG 图像 (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG 矢量图 (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>PDF 文档 (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>TikZ 图形 (*.tex)</source>
        <translation>TikZ picture (*.tex)</translation>
    </message>
    <message>
        <source>导出图形</source>
        <translation>Export Figure</translation>
    </message>
    <message>
        <source>语言 / Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>程序的语言：</source>
        <translation>Language of the program:</translation>
    </message>
    <message>
        <source>下次启动 Quorix 时使用所选的语言。</source>
        <translation>Quorix uses the chosen language from its next start.</translation>
    </message>
    <message>
        <source>Quorix 上次没有正常退出。
“%1”有未保存的更改（%2 的恢复副本）。是否恢复？
选择“否”将丢弃这些更改。</source>
        <translation>Quorix did not end normally last time.
&quot;%1&quot; has unsaved changes (recovery copy of %2). Restore them?
Choosing No discards these changes.</translation>
    </message>
    <message>
        <source>无法恢复这些更改：恢复副本已损坏。</source>
        <translation>These changes cannot be restored: the recovery copy is damaged.</translation>
    </message>
    <message>
        <source>导出三视图</source>
        <translation>Export Three Views</translation>
    </message>
    <message>
        <source>%1 三视图</source>
        <translation>%1 Three Views</translation>
    </message>
</context>
<context>
    <name>MenuTable</name>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建	Ctrl+N(&amp;N)</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>打开...	Ctrl+O(&amp;O)</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>保存	Ctrl+S(&amp;S)</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>导出图形...	Ctrl+E</source>
        <translation>&amp;Export Figure...	Ctrl+E</translation>
    </message>
    <message>
        <source>打印...	Ctrl+P(&amp;P)</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>打印设置(&amp;R)...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>最近的文件</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>撤消	Ctrl+Z(&amp;U)</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>重做	Ctrl+Shift+Z(&amp;R)</source>
        <translation>&amp;Redo	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>剪切	Ctrl+X(&amp;T)</source>
        <translation>Cu&amp;t	Ctrl+X</translation>
    </message>
    <message>
        <source>复制	Ctrl+C(&amp;C)</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>粘贴	Ctrl+V(&amp;P)</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>全清</source>
        <translation>Clear Selection</translation>
    </message>
    <message>
        <source>显示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>工具栏(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>控制条(&amp;C)</source>
        <translation>&amp;Control Bar</translation>
    </message>
    <message>
        <source>坐标系</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>隐藏	Ctrl+Y(&amp;Y)</source>
        <translation>Hide	Ctrl+Y</translation>
    </message>
    <message>
        <source>显示(&amp;X)</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>显示全部</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>隐藏按钮</source>
        <translation>Hide Buttons</translation>
    </message>
    <message>
        <source>运动	Ctrl+M(&amp;M)</source>
        <translation>&amp;Move	Ctrl+M</translation>
    </message>
    <message>
        <source>停止运动	Ctrl+T(&amp;T)</source>
        <translation>S&amp;top Moving	Ctrl+T</translation>
    </message>
    <message>
        <source>停止全部运动</source>
        <translation>Stop All Moving</translation>
    </message>
    <message>
        <source>运动按钮</source>
        <translation>Move Button</translation>
    </message>
    <message>
        <source>转动	Ctrl+R(&amp;R)</source>
        <translation>&amp;Rotate	Ctrl+R</translation>
    </message>
    <message>
        <source>停止转动(&amp;Z)</source>
        <translation>Stop Rotating</translation>
    </message>
    <message>
        <source>停止全部转动</source>
        <translation>Stop All Rotating</translation>
    </message>
    <message>
        <source>转动按钮</source>
        <translation>Rotate Button</translation>
    </message>
    <message>
        <source>树形图</source>
        <translation>Object Tree</translation>
    </message>
    <message>
        <source>视图</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>初始视图</source>
        <translation>Initial View</translation>
    </message>
    <message>
        <source>正视图</source>
        <translation>Front View</translation>
    </message>
    <message>
        <source>侧视图</source>
        <translation>Side View</translation>
    </message>
    <message>
        <source>俯视图</source>
        <translation>Top View</translation>
    </message>
    <message>
        <source>斜二测</source>
        <translation>Oblique View</translation>
    </message>
    <message>
        <source>构造</source>
        <translation>Construct</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>坐标点...</source>
        <translation>Point by Coordinates...</translation>
    </message>
    <message>
        <source>修改当前点...</source>
        <translation>Edit Current Point...</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>面</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>多面体</source>
        <translation>Polyhedron</translation>
    </message>
    <message>
        <source>线上点</source>
        <translation>Point on Segment</translation>
    </message>
    <message>
        <source>点＋Ｎ个向量</source>
        <translation>Point + N Vectors</translation>
    </message>
    <message>
        <source>线面交点</source>
        <translation>Segment-Face Intersection</translation>
    </message>
    <message>
        <source>线线交点</source>
        <translation>Segment-Segment Intersection</translation>
    </message>
    <message>
        <source>重心</source>
        <translation>Centroid</translation>
    </message>
    <message>
        <source>功能</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>画点</source>
        <translation>Draw Points</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>关于 Quorix(&amp;A)...</source>
        <translation>&amp;About Quorix...</translation>
    </message>
    <message>
        <source>语言 / Language(&amp;L)...</source>
        <translation>&amp;Language...</translation>
    </message>
    <message>
        <source>使用说明	F1</source>
        <translation>&amp;Guide	F1</translation>
    </message>
    <message>
        <source>圆柱</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>圆锥</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>圆台</source>
        <translation>Frustum</translation>
    </message>
    <message>
        <source>球</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>外接球</source>
        <translation>Circumscribed Sphere</translation>
    </message>
    <message>
        <source>内切球</source>
        <translation>Inscribed Sphere</translation>
    </message>
    <message>
        <source>圆上的点</source>
        <translation>Point on Circle</translation>
    </message>
    <message>
        <source>截面</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>切割</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>展开图</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>导出三视图...</source>
        <translation>Export Three Views...</translation>
    </message>
    <message>
        <source>打印三视图...</source>
        <translation>Print Three Views...</translation>
    </message>
    <message>
        <source>点＋叉积</source>
        <translation>Point + Cross Product</translation>
    </message>
    <message>
        <source>选点</source>
        <translation>Pick Points</translation>
    </message>
    <message>
        <source>选线</source>
        <translation>Pick Lines</translation>
    </message>
    <message>
        <source>选面</source>
        <translation>Pick Faces</translation>
    </message>
    <message>
        <source>选体</source>
        <translation>Pick Solids</translation>
    </message>
</context>
<context>
    <name>ObjectCaption</name>
    <message>
        <source>点</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>线段</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>面</source>
        <translation>Face</translation>
    </message>
    <message>
        <source>多面体</source>
        <translation>Polyhedron</translation>
    </message>
    <message>
        <source>坐标系</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>圆柱</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>圆锥</source>
        <translation>Cone</translation>
    </message>
    <message>
        <source>圆台</source>
        <translation>Frustum</translation>
    </message>
    <message>
        <source>球</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>外接球</source>
        <translation>Circumscribed Sphere</translation>
    </message>
    <message>
        <source>内切球</source>
        <translation>Inscribed Sphere</translation>
    </message>
    <message>
        <source>展开图</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>截面</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>点 %1（截面 %2）</source>
        <translation>Point %1 (Section %2)</translation>
    </message>
</context>
<context>
    <name>PicturePrinter</name>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
</context>
<context>
    <name>QuorixApp</name>
    <message>
        <source>打印文件到默认打印机后退出。</source>
        <translation>Print the file on the default printer, then quit.</translation>
    </message>
    <message>
        <source>要打开的 .qrx 文档。</source>
        <translation>The .qrx document to open.</translation>
    </message>
    <message>
        <source>无法打开文件“%1”。
</source>
        <translation>Cannot open the file &quot;%1&quot;.
</translation>
    </message>
    <message>
        <source>没有默认打印机，无法打印。
</source>
        <translation>There is no default printer; nothing was printed.
</translation>
    </message>
    <message>
        <source>Quorix：立体几何图形的构建与观察

不开窗口导出图形：
  quorix --export 图形.qrx 输出.{png,svg,pdf,tex} [--size 宽x高] [--view 方位,仰角] [--scale 倍数]
三视图：
  quorix --export 图形.qrx 输出.{png,svg,pdf,tex} --three-views [--scale 倍数]</source>
        <translation>Quorix: build and view solid-geometry figures

Export a figure without a window:
  quorix --export figure.qrx output.{png,svg,pdf,tex} [--size WIDTHxHEIGHT] [--view AZIMUTH,ELEVATION] [--scale FACTOR]
Three views:
  quorix --export figure.qrx output.{png,svg,pdf,tex} --three-views [--scale FACTOR]</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>最近的文件</source>
        <translation>Recent File</translation>
    </message>
</context>
<context>
    <name>RefusalText</name>
    <message>
        <source>没有这种旋转体</source>
        <translation>There is no such solid of revolution</translation>
    </message>
    <message>
        <source>圆柱：请依次选择三个点：底面圆心、上底面圆心、底面圆上的一点</source>
        <translation>Cylinder: select three points in order: the centre of the base, the centre of the top, a point on the base circle</translation>
    </message>
    <message>
        <source>圆锥：请依次选择三个点：底面圆心、顶点、底面圆上的一点</source>
        <translation>Cone: select three points in order: the centre of the base, the apex, a point on the base circle</translation>
    </message>
    <message>
        <source>圆台：请依次选择四个点：下底面圆心、上底面圆心、下底面圆上的一点、上底面圆上的一点</source>
        <translation>Frustum: select four points in order: the centre of the lower base, the centre of the upper base, a point on the lower circle, a point on the upper circle</translation>
    </message>
    <message>
        <source>球：请依次选择两个点：球心、球面上的一点</source>
        <translation>Sphere: select two points in order: the centre, a point on the sphere</translation>
    </message>
    <message>
        <source>外接球：请只选择不共面的四个点，或者只选择一个多面体</source>
        <translation>Circumscribed sphere: select only four points not in one plane, or only one polyhedron</translation>
    </message>
    <message>
        <source>内切球：请只选择一个多面体</source>
        <translation>Inscribed sphere: select only one polyhedron</translation>
    </message>
    <message>
        <source>两个圆心（或圆心与顶点）重合，轴的长度为零</source>
        <translation>The two centres (or the centre and the apex) coincide: the axis has no length</translation>
    </message>
    <message>
        <source>半径为零：半径上的点在轴上（或与球心重合）</source>
        <translation>The radius is zero: the radius point lies on the axis (or at the centre)</translation>
    </message>
    <message>
        <source>四个点在同一个平面上，没有过这四点的球</source>
        <translation>The four points lie in one plane: no sphere passes through them</translation>
    </message>
    <message>
        <source>这个多面体的顶点不在同一个球面上，没有外接球</source>
        <translation>The vertices of this polyhedron do not lie on one sphere: it has no circumscribed sphere</translation>
    </message>
    <message>
        <source>这个多面体没有与各个面都相切的内切球</source>
        <translation>This polyhedron has no sphere touching every face: it has no inscribed sphere</translation>
    </message>
    <message>
        <source>所选的点中有没有确定位置的点</source>
        <translation>A selected point has no position at present</translation>
    </message>
    <message>
        <source>圆上的点：请选择一个旋转体（圆柱、圆锥、圆台或球）</source>
        <translation>Point on circle: select a solid of revolution (cylinder, cone, frustum or sphere)</translation>
    </message>
    <message>
        <source>构造的层次太深：新对象会依赖超过 5000 层的对象，没有构造</source>
        <translation>The construction is too deep: the new object would depend on more than 5000 levels of objects, so nothing was made</translation>
    </message>
    <message>
        <source>展开图：请选择一个多面体（可以再选它的一个面作为底面），或者一个圆柱、圆锥或圆台</source>
        <translation>Net: select one polyhedron (and, if you like, one of its faces as the base), or one cylinder, cone or frustum</translation>
    </message>
    <message>
        <source>球面不能展开成平面，球没有展开图</source>
        <translation>A sphere cannot be unrolled into a plane, so it has no net</translation>
    </message>
    <message>
        <source>找不到不重叠的展开方式，没有构造展开图</source>
        <translation>No way of unfolding without overlaps was found, so no net was made</translation>
    </message>
    <message>
        <source>截面：请选择一个多面体或旋转体，再依次选择平面上的三个点（不在同一条直线上）</source>
        <translation>Section: select one polyhedron or solid of revolution, then three points of the plane in turn (not on one line)</translation>
    </message>
    <message>
        <source>所选的三个点在同一条直线上（或有点没有确定的位置），不能确定平面</source>
        <translation>The three selected points lie on one line (or one of them has no place), so they give no plane</translation>
    </message>
    <message>
        <source>这个平面与所选的立体不相交（或只相切），没有截面</source>
        <translation>The plane misses the selected solid (or only touches it), so there is no section</translation>
    </message>
    <message>
        <source>线上点：请选择一条线段，点落在它的中点</source>
        <translation>Point on Segment: select a segment; the point lands at its midpoint</translation>
    </message>
    <message>
        <source>点＋N个向量：请先选择一个点，再选择一条或几条线段作为向量</source>
        <translation>Point + N Vectors: select a point first, then one or more segments as the vectors</translation>
    </message>
    <message>
        <source>点＋叉积：请先选择一个点，再依次选择两条线段</source>
        <translation>Point + Cross Product: select a point first, then two segments in turn</translation>
    </message>
    <message>
        <source>重心：请选择一个或几个点</source>
        <translation>Centroid: select one or more points</translation>
    </message>
    <message>
        <source>线面交点：请选择一条线段和一个面</source>
        <translation>Segment-Face Intersection: select a segment and a face</translation>
    </message>
    <message>
        <source>线线交点：请依次选择两条线段</source>
        <translation>Segment-Segment Intersection: select two segments in turn</translation>
    </message>
    <message>
        <source>线段：请依次选择至少两个点</source>
        <translation>Segment: select at least two points in turn</translation>
    </message>
    <message>
        <source>面：请依次选择同一平面上的至少三个点</source>
        <translation>Face: select at least three points of one plane in turn</translation>
    </message>
    <message>
        <source>多面体：请选择不共面的至少四个点</source>
        <translation>Polyhedron: select at least four points not in one plane</translation>
    </message>
    <message>
        <source>切割：请选择一个多面体，再依次选择平面上的三个点（不在同一条直线上）</source>
        <translation>Cut: select a polyhedron, then three points of the plane in turn (not on one line)</translation>
    </message>
    <message>
        <source>切割：旋转体不能切割，只能切割多面体</source>
        <translation>Cut: solids of revolution cannot be cut, only polyhedra</translation>
    </message>
    <message>
        <source>这个平面没有穿过所选的多面体，切不成两块</source>
        <translation>The plane does not pass through the selected polyhedron, so it cannot cut it in two</translation>
    </message>
    <message>
        <source>运动：请选择线上点、圆上的点或展开图，或者先选择一个点、再选择它沿着运动的线段</source>
        <translation>Move: select points on segments, points on circles or nets, or a point first and then the segment it moves along</translation>
    </message>
    <message>
        <source>转动：请先选择作为转轴的线段，再选择要转动的点、线段、面或立体</source>
        <translation>Rotate: select the segment that is the axis first, then the points, segments, faces or solids to turn</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>创建新文档
新建</source>
        <translation>Create a new document
New</translation>
    </message>
    <message>
        <source>打开现有文档
打开</source>
        <translation>Open an existing document
Open</translation>
    </message>
    <message>
        <source>保存活动文档
保存</source>
        <translation>Save the active document
Save</translation>
    </message>
    <message>
        <source>用新名称保存活动文档
另存为</source>
        <translation>Save the active document with a new name
Save As</translation>
    </message>
    <message>
        <source>将图形导出为 PNG、SVG、PDF 或 TikZ 文件
导出图形</source>
        <translation>Export the figure as a PNG, SVG, PDF or TikZ file
Export Figure</translation>
    </message>
    <message>
        <source>更改打印机选项和打印选项
打印设置</source>
        <translation>Change the printer and printing options
Print Setup</translation>
    </message>
    <message>
        <source>打印活动文档
打印</source>
        <translation>Print the active document
Print</translation>
    </message>
    <message>
        <source>显示整页
打印预览</source>
        <translation>Display full pages
Print Preview</translation>
    </message>
    <message>
        <source>打开此文档</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <source>将图形作为图片复制到剪贴板上
复制</source>
        <translation>Copy the figure to the clipboard as a picture
Copy</translation>
    </message>
    <message>
        <source>剪切选定内容并将其放到剪贴板上
剪切</source>
        <translation>Cut the selection and put it on the clipboard
Cut</translation>
    </message>
    <message>
        <source>插入剪贴板内容
粘贴</source>
        <translation>Insert the clipboard contents
Paste</translation>
    </message>
    <message>
        <source>撤消上一操作
撤消</source>
        <translation>Undo the last action
Undo</translation>
    </message>
    <message>
        <source>恢复上次撤消的操作
重做</source>
        <translation>Redo the previously undone action
Redo</translation>
    </message>
    <message>
        <source>显示程序信息、版本号和版权
关于</source>
        <translation>Display program information, version number and copyright
About</translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档
退出</source>
        <translation>Quit the application; prompts to save documents
Exit</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏
切换工具栏</source>
        <translation>Show or hide the toolbar
Toggle Toolbar</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏
切换状态栏</source>
        <translation>Show or hide the status bar
Toggle Status Bar</translation>
    </message>
    <message>
        <source>显示或隐藏控制条
切换控制条</source>
        <translation>Show or hide the control bar
Toggle Control Bar</translation>
    </message>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>无标题</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>选择程序下次启动时使用的语言
语言 / Language</source>
        <translation>Choose the language of the program from its next start
Language</translation>
    </message>
    <message>
        <source>打开本程序的使用说明
使用说明</source>
        <translation>Open the guide to this program
Guide</translation>
    </message>
    <message>
        <source>依次选择底面圆心、上底面圆心、底面圆上的一点，构造圆柱
圆柱</source>
        <translation>Select the centre of the base, the centre of the top and a point on the base circle, in order, to make a cylinder
Cylinder</translation>
    </message>
    <message>
        <source>依次选择底面圆心、顶点、底面圆上的一点，构造圆锥
圆锥</source>
        <translation>Select the centre of the base, the apex and a point on the base circle, in order, to make a cone
Cone</translation>
    </message>
    <message>
        <source>依次选择下底面圆心、上底面圆心、下底面圆上的一点、上底面圆上的一点，构造圆台
圆台</source>
        <translation>Select the centres of the lower and upper bases, a point on the lower circle and a point on the upper circle, in order, to make a frustum
Frustum</translation>
    </message>
    <message>
        <source>依次选择球心、球面上的一点，构造球
球</source>
        <translation>Select the centre and a point on the sphere, in order, to make a sphere
Sphere</translation>
    </message>
    <message>
        <source>只选择不共面的四个点或一个多面体，构造过它们的外接球
外接球</source>
        <translation>Select only four points not in one plane, or one polyhedron, to make the sphere through them
Circumscribed Sphere</translation>
    </message>
    <message>
        <source>只选择一个多面体，构造与各面相切的内切球
内切球</source>
        <translation>Select only one polyhedron to make the sphere touching all its faces
Inscribed Sphere</translation>
    </message>
    <message>
        <source>选择一个旋转体，在它的底面圆（球的赤道）上构造一点
圆上的点</source>
        <translation>Select a solid of revolution to make a point on its base circle (a sphere&apos;s equator)
Point on Circle</translation>
    </message>
    <message>
        <source>选择一个多面体和不共线的三个点，用过这三点的平面把多面体切成两块
切割</source>
        <translation>Select a polyhedron and three points not on one line to cut the polyhedron in two by the plane through them
Cut</translation>
    </message>
    <message>
        <source>选择一个多面体（可以再选它的一个面作为底面）或者一个圆柱、圆锥、圆台，构造能展开和折起的展开图；“运动”让它展开和折起
展开图</source>
        <translation>Select a polyhedron (and, if you like, one of its faces as the base) or a cylinder, cone or frustum to make its net, which opens and folds; View → Move opens and folds it
Net</translation>
    </message>
    <message>
        <source>将图形的正视图、侧视图和俯视图按同一比例画在一页上，导出为 PNG、SVG、PDF 或 TikZ 文件
导出三视图</source>
        <translation>Draw the figure&apos;s front, side and top views on one page at one scale and export them as a PNG, SVG, PDF or TikZ file
Export Three Views</translation>
    </message>
    <message>
        <source>将图形的正视图、侧视图和俯视图按同一比例打印在一页上
打印三视图</source>
        <translation>Print the figure&apos;s front, side and top views on one page at one scale
Print Three Views</translation>
    </message>
    <message>
        <source>在三维光标处构造一个点，取还没有用过的第一个字母作名字
点</source>
        <translation>Makes a point at the 3-D cursor, named with the first letter not yet used
Point</translation>
    </message>
    <message>
        <source>输入坐标和名字，构造一个点
坐标点</source>
        <translation>Makes a point from typed coordinates and a name
Point by Coordinates</translation>
    </message>
    <message>
        <source>修改当前点（最后点选或构造的点）的坐标和名字
修改当前点</source>
        <translation>Changes the coordinates and name of the current point (the one picked or made last)
Edit Current Point</translation>
    </message>
    <message>
        <source>依次选择两个或更多的点，顺次连成线段
线段</source>
        <translation>Select two or more points in turn; they are joined by segments in that order
Segment</translation>
    </message>
    <message>
        <source>依次选择同一平面上的三个或更多的点，构造面
面</source>
        <translation>Select three or more points of one plane in turn to make a face
Face</translation>
    </message>
    <message>
        <source>选择不共面的四个或更多的点，构造以它们为顶点的凸多面体
多面体</source>
        <translation>Select four or more points not in one plane to make the convex polyhedron with those vertices
Polyhedron</translation>
    </message>
    <message>
        <source>选择一条线段，在它的中点构造线上点；“运动”让它在线段上移动
线上点</source>
        <translation>Select a segment to make a point at its midpoint; &quot;Move&quot; slides it along the segment
Point on Segment</translation>
    </message>
    <message>
        <source>先选择一个点，再选择一条或几条线段，构造这个点加上这些线段向量所得的点
点＋N个向量</source>
        <translation>Select a point, then one or more segments, to make the point plus those segments&apos; vectors
Point + N Vectors</translation>
    </message>
    <message>
        <source>先选择一个点，再依次选择两条线段，构造这个点加上两条线段向量的叉积所得的点
点＋叉积</source>
        <translation>Select a point, then two segments in turn, to make the point plus the cross product of their vectors
Point + Cross Product</translation>
    </message>
    <message>
        <source>选择一条线段和一个面，构造线段所在直线与面所在平面的交点
线面交点</source>
        <translation>Select a segment and a face to make the point where the segment&apos;s line meets the face&apos;s plane
Segment-Face Intersection</translation>
    </message>
    <message>
        <source>依次选择两条线段，构造它们所在直线的交点
线线交点</source>
        <translation>Select two segments in turn to make the point where their lines meet
Segment-Segment Intersection</translation>
    </message>
    <message>
        <source>选择一个或几个点，构造它们的重心
重心</source>
        <translation>Select one or more points to make their centroid
Centroid</translation>
    </message>
    <message>
        <source>选择线上点、圆上的点或展开图，或者先选择一个点、再选择它沿着运动的线段，让它们运动
运动</source>
        <translation>Select points on segments, points on circles or nets, or a point and then the segment it moves along, and set them moving
Move</translation>
    </message>
    <message>
        <source>像“运动”一样选择，构造一个按钮，点击按钮开始或停止运动
运动按钮</source>
        <translation>Select as for &quot;Move&quot; to make a button that starts and stops the motion
Move Button</translation>
    </message>
    <message>
        <source>先选择作为转轴的线段，再选择要转动的点、线段、面或立体，让它们绕轴转动
转动</source>
        <translation>Select the segment that is the axis, then the points, segments, faces or solids to turn about it
Rotate</translation>
    </message>
    <message>
        <source>像“转动”一样选择，构造一个按钮，点击按钮开始或停止转动
转动按钮</source>
        <translation>Select as for &quot;Rotate&quot; to make a button that starts and stops the turn
Rotate Button</translation>
    </message>
    <message>
        <source>选择一个多面体或旋转体，再依次选择不共线的三个点，构造过这三点的平面截它所得的截面
截面</source>
        <translation>Select a polyhedron or solid of revolution, then three points not on one line in turn, to make its section by the plane through them
Section</translation>
    </message>
    <message>
        <source>单击线段、面或多面体时选取它的端点或顶点
选点</source>
        <translation>A click on a segment, face or solid picks its end point or vertex
Pick Points</translation>
    </message>
    <message>
        <source>单击线段、面或多面体时选取线段或棱
选线</source>
        <translation>A click on a segment, face or solid picks the segment or edge
Pick Lines</translation>
    </message>
    <message>
        <source>单击面或多面体的棱时选取这个面
选面</source>
        <translation>A click on an edge of a face or solid picks the face
Pick Faces</translation>
    </message>
    <message>
        <source>单击多面体的棱或顶点时选取整个多面体
选体</source>
        <translation>A click on an edge or vertex of a solid picks the whole solid
Pick Solids</translation>
    </message>
</context>
<context>
    <name>ThreeViews</name>
    <message>
        <source>正视图</source>
        <translation>Front View</translation>
    </message>
    <message>
        <source>侧视图</source>
        <translation>Side View</translation>
    </message>
    <message>
        <source>俯视图</source>
        <translation>Top View</translation>
    </message>
</context>
</TS>
